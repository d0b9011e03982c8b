#pragma once

#include "engine/ui/Button.h"

namespace ossmark {

class Text;

/// A choice from a list that opens below it. Put it after the siblings that the list is to cover.
class Dropdown final : public Selectable {
public:
    static void Describe(Type<Dropdown>& type);

    void SetOptions(std::vector<std::string> names);
    [[nodiscard]] int Value() const { return value; }
    void SetValue(int index);

    BoundEvent<int> onValueChanged;

private:
    void OnCreate() override;
    void Activate() override;

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    Ref<SceneObject> list;

    /// A template with a Text in it.
    Ref<Button> item;
    std::vector<Subscription> choices;
};

}  // namespace ossmark
