#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace ossmark {

/// A window on a larger child, moved by dragging and by the wheel. It glides on when let go.
class ScrollView : public Widget, public IPointerHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// Sets the content's anchored position, as far as it still covers the window. False when that held it back.
    bool ScrollTo(Vec2 position);

    [[nodiscard]] bool ClipsChildren() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool OnWheel(Vec2 turn) override;
    void OnLateFrame(float seconds) override;

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;

    /// Of the content, in units per real second.
    Vec2 velocity{0};

private:
    bool held = false;
    Vec2 dragged{0};
};

}  // namespace ossmark
