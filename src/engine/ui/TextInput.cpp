/*
 * Keeps one string of typed text and mirrors it in a label, followed by a caret that blinks in
 * real time while the field has focus. Typing, Backspace and outside callers all go through
 * SetText, which redraws the label before it raises onValueChanged, so listeners find the new text
 * already shown.
 */
#include "engine/ui/TextInput.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/paint/Fonts.h"

namespace ossmark {

void TextInput::Describe(Type<TextInput>& type) {
    type.Base<Selectable>()
        .Field("text", &TextInput::text)
        .Field("label", &TextInput::label)
        .Field("placeholder", &TextInput::placeholder)
        .Field("maxLength", &TextInput::maxLength)
        .Field("onValueChanged", &TextInput::onValueChanged)
        .Field("onSubmit", &TextInput::onSubmit)
        .Operation("Enter", &TextInput::Enter)
        .Operation("Backspace", &TextInput::Backspace);
}

void TextInput::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    Show();
    onValueChanged.Raise(text);
}

void TextInput::Focus() {
    GetWorld().Get<UISystem>().SetFocus(this);
}

void TextInput::Enter(const std::string& typed) {
    for (std::string_view rest = typed; !rest.empty();) {
        const char* first = rest.data();
        // TakeCharacter moves `rest` past one whole character, so the bytes from `first` to the
        // new start of `rest` are that character, and `continue` cannot loop on it again.
        const char32_t code = TakeCharacter(rest);
        if (validator && !validator(text, text.size(), code)) continue;
        if (std::ssize(text) < maxLength) SetText(text + std::string(first, rest.data()));
    }
}

void TextInput::Backspace() {
    std::string_view rest = text, last = rest;
    while (!rest.empty()) {
        last = rest;
        TakeCharacter(rest);
    }
    // `last` now spans just the final character, whatever its length in bytes. In empty text it
    // stays empty, and SetText returns at once because nothing changed.
    SetText(text.substr(0, text.size() - last.size()));
}

void TextInput::OnKey(std::string_view path) {
    if (path == "Keyboard/Backspace") Backspace();
    if (path == "Keyboard/Return") onSubmit.Raise();
}

void TextInput::OnFrame(float) {
    const bool lit = focused && std::fmod(GetTime().realNow, 1.0) < 0.6;
    // The label is rebuilt only when the caret turns on or off, not in each frame.
    if (std::exchange(caretLit, lit) != lit) Show();
}

// The caret is always there, so that the text does not shift when it blinks.
void TextInput::Show() {
    label->SetText(text + (caretLit ? "|" : "<color=00000000>|"));
    if (placeholder) placeholder->SetActive(text.empty());
}

}  // namespace ossmark
