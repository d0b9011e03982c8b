#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace ossmark {

/// A finger or the mouse. FrameOf(object).ToLocal(position) gives a point of an object's own space.
struct Pointer {
    /// Pixels from the screen's top left.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
    int id = 0;
};

/// An enabled component with this interface takes the pointers that go down on its rectangle, one at a time.
class IPointerHandler {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}

    /// Follows every OnPointerDown, also when the handler is switched off or the window loses focus.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}

    /// After OnPointerUp, when it was let go where it went down.
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}

    /// False passes the turn on to the handler above.
    virtual bool OnWheel(Vec2 /*turn*/) { return false; }

    /// Otherwise a drag goes over to a scroll view above it.
    [[nodiscard]] virtual bool KeepsDrag() const { return true; }

protected:
    ~IPointerHandler() = default;
};

/// Gets the keyboard after UISystem::SetFocus.
class IKeyHandler {
public:
    virtual void OnFocus(bool focused) = 0;
    virtual void OnText(std::string_view typed) = 0;
    virtual void OnKey(std::string_view path) = 0;

protected:
    ~IKeyHandler() = default;
};

}  // namespace ossmark
