#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Frame.h"

namespace ossmark {

class Painter;

/// How an object and all below it are drawn. It has no bearing on where pointers hit.
struct Look {
    Frame frame;
    Color tint;

    /// From 0 to 1.
    float grey = 0;
};

/// A component that takes part in laying out or drawing the interface. Parents are drawn before their children.
class Widget : public Component {
public:
    /// The size that its content needs when it has `room`.
    [[nodiscard]] virtual Vec2 PreferredSize(Vec2 /*room*/) { return Vec2(0); }
    virtual void Restyle(Look& /*look*/) const {}
    virtual void Paint(Painter& /*painter*/, const Box& /*box*/) {}
    [[nodiscard]] virtual bool ClipsChildren() const { return false; }
};

/// A widget that shows something, while it is enabled.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    Color color;

    /// Keeps pointers from what lies behind it.
    bool blocks = false;
};

}  // namespace ossmark
