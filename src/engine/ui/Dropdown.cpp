/*
 * Fills a list object with one button per option and keeps the chosen index, its label and the
 * list's visibility in step. Clicks on the buttons and calls from code both end in SetValue, which
 * closes the list and raises the event only on a real change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace ossmark {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("label", &Dropdown::label)
        .Field("list", &Dropdown::list)
        .Field("item", &Dropdown::item)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::OnCreate() {
    SetOptions(options);
    Listen(GetWorld().Get<UISystem>().pointerPressed, [this](const SceneObject* pressed) {
        // A press on the dropdown itself or on its list is left to their own click handling; any
        // other, even on nothing, closes the list.
        if (!pressed || !pressed->IsBelow(GetObject())) list->SetActive(false);
    });
}

void Dropdown::SetOptions(std::vector<std::string> names) {
    options = std::move(names);
    choices.clear();
    for (const auto& old : list->Children()) old->Destroy();
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& choice = GetWorld().Instantiate(*item, list.Get());
        choice.GetObject().name = options[index];
        choice.GetObject().GetComponentInChildren<Text>()->SetText(options[index]);
        choices.push_back(choice.onClick.Subscribe([this, index] { SetValue(index); }));
    }
    // Fits the old value to the new options: 4 becomes 2 if three are left, and the event is
    // raised.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    list->SetActive(false);
    // The clamp below needs at least one option, or its upper bound would be -1.
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    label->SetText(options[index]);
    if (std::exchange(value, index) != index) onValueChanged.Raise(value);
}

void Dropdown::Activate() {
    list->SetActive(!list->IsActiveSelf());
}

}  // namespace ossmark
