#pragma once

#include "engine/ui/Button.h"

namespace ossmark {

class Text;

/// One line of typed text. It takes the keyboard when it is clicked.
class TextInput final : public Selectable, public IKeyHandler {
public:
    static void Describe(Type<TextInput>& type);
    TextInput() { bounce = 0; }

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    void Focus();

    /// As if typed; for on-screen keys too.
    void Enter(const std::string& typed);
    void Backspace();

    /// Given the text, where a character would go and the character; false turns it away.
    std::function<bool(const std::string& text, size_t index, char32_t typed)> validator;
    BoundEvent<std::string> onValueChanged;
    BoundEvent<> onSubmit;
    int maxLength = 32;

private:
    void OnCreate() override { Show(); }
    void OnFrame(float seconds) override;
    void OnFocus(bool value) override { focused = value; }
    void OnText(std::string_view typed) override { Enter(std::string(typed)); }
    void OnKey(std::string_view path) override;
    void Activate() override { Focus(); }
    void Show();

    std::string text;
    Ref<Text> label;
    Ref<SceneObject> placeholder;
    bool focused = false;
    bool caretLit = false;
};

}  // namespace ossmark
