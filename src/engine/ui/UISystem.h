#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Pointer.h"

namespace ossmark {

class Canvas;
class Fonts;
class Painter;

/// Draws the canvases and hands pointers and typing to their controls. It does nothing in a frame that has neither.
/// A control takes pointers only once it and all above it have had their first frame, so that nothing is pressed in the
/// state that it was made in; until then it still keeps them from what lies behind it.
class UISystem final : public System {
public:
    explicit UISystem(World& world);
    ~UISystem() override;

    [[nodiscard]] Frame ScreenFrame() const;

    /// The topmost object that takes or blocks a pointer at this pixel.
    [[nodiscard]] SceneObject* HitTest(Vec2 pixel) const;

    /// A pixel at which a click reaches the object; none while it is hidden, covered, off the screen, or not yet
    /// through its first frame.
    [[nodiscard]] std::optional<Vec2> ClickPoint(const SceneObject& object) const;

    /// The topmost active object whose path ends in `path`, such as "Buttons/Resume".
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

    /// Names the one that gets the keyboard.
    void SetFocus(IKeyHandler* handler);
    Fonts& GetFonts();

    void OnHostEvent(const HostEvent& event) override;
    void OnLateFrame(float seconds) override;
    void OnDraw() override;

    /// A pointer went down on this object, or on none.
    Event<const SceneObject*> pointerPressed;

private:
    friend class Canvas;

    struct Press {
        Pointer pointer;
        Ref<IPointerHandler> handler;
    };

    [[nodiscard]] IPointerHandler* HandlerAt(Vec2 pixel) const;
    void Begin(const Pointer& pointer, IPointerHandler* handler);
    void Handle(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void End(int id, bool mayClick);
    void Hover(IPointerHandler* handler);
    void Turn(const WheelEvent& event);

    World& world;
    std::vector<Canvas*> canvases;
    std::vector<Press> presses;
    Ref<IPointerHandler> hovered;
    Ref<IKeyHandler> focused;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Painter> painter;
};

}  // namespace ossmark
