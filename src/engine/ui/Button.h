#pragma once

#include <string>

#include "engine/content/BoundEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace ossmark {

/// A control that swells under the mouse, sinks when pressed, and is grey while it cannot be used.
class Selectable : public Widget, public IPointerHandler {
public:
    static void Describe(Type<Selectable>& type);

    void Restyle(Look& look) const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnHover(bool over) override;
    void OnClick() final;
    [[nodiscard]] bool KeepsDrag() const override { return false; }

    bool interactable = true;

    /// The sound event of a click; may be empty.
    std::string sound = "ui_click";

    /// How strongly it moves; 0 keeps it still.
    float bounce = 1;

protected:
    /// A click while it is interactable.
    virtual void Activate() = 0;

private:
    [[nodiscard]] float Swell() const;
    void SetState(bool over, bool down);

    bool hovered = false;
    bool pressed = false;
    float swellBefore = 0;
    double changedAt = 0;
};

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    BoundEvent<> onClick;

private:
    void Activate() override { onClick.Raise(); }
};

}  // namespace ossmark
