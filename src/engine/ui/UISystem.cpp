/*
 * Routes host events to interface controls and paints the canvases. A pointer event is hit-tested
 * through ScreenFrame, and a press then lives in `presses` from Begin through Move to End, which
 * decides whether it was a click. Typing goes to the focused handler instead. Canvases are painted
 * first to last, so searches and hit tests run last to first to meet the topmost one first.
 * Handlers can be disabled or go away during a press, which is why they are held in Ref and
 * checked before use.
 */
#include "engine/ui/UISystem.h"

#include <ranges>

#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTree.h"
#include "engine/ui/paint/Painter.h"

namespace ossmark {
namespace {

const Vec2 referenceSize{1920, 1080};
constexpr float dragThreshold = 16;  // Canvas units.

// Each handler has to be a Component as well; the cast to a reference throws if it is not.
const Component& ComponentOf(const auto& handler) {
    return dynamic_cast<const Component&>(handler);
}

bool IsLive(const auto& handler) {
    return handler && ComponentOf(*handler).IsActiveAndEnabled();
}

/// Whether the object and all above it have had their first frame: a screen sets up what it shows then, and until
/// then its controls show their defaults.
bool HasShown(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && !component->HasStarted()) return false;
        }
    }
    return true;
}

// Finds the nearest enabled handler on the object or above it. If anything on that path has not
// started, the result is null rather than a handler further up or behind, so the pointer is
// swallowed.
IPointerHandler* HandlerFrom(const SceneObject* object) {
    if (!HasShown(object)) return nullptr;
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<IPointerHandler*>(component.get());
            if (handler && component->IsEnabled()) return handler;
        }
    }
    return nullptr;
}

// Depth first, last child first. For "Buttons/Resume", `first` is "Buttons" and `rest` is
// "Resume"; when an object called Buttons has no active Resume, the search goes on among its
// children.
SceneObject* FindBelow(SceneObject& object, std::string_view first, std::string_view rest) {
    if (!object.IsActive()) return nullptr;
    if (object.name == first) {
        SceneObject* found = rest.empty() ? &object : object.Find(rest);
        if (found && found->IsActive()) return found;
    }
    for (const auto& child : object.Children() | std::views::reverse) {
        if (SceneObject* found = FindBelow(*child, first, rest)) return found;
    }
    return nullptr;
}

}  // namespace

UISystem::UISystem(World& world) : world(world) {}

UISystem::~UISystem() = default;

Fonts& UISystem::GetFonts() {
    if (!fonts) fonts = std::make_unique<Fonts>();
    return *fonts;
}

// Maps canvas units, with the origin in the middle and y up, to pixels with y down. The smaller
// ratio is used so that the reference size always fits, and the spare room widens the box: 2560 by
// 1080 pixels give scale 1 and a box from -1280 to 1280 across. The lower bound of one pixel
// avoids dividing by zero.
Frame UISystem::ScreenFrame() const {
    const Vec2 pixels = glm::max(world.GetHost().ScreenSize(), 1);
    const float scale = std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
    return {{-pixels / scale / 2.0f, pixels / scale / 2.0f}, pixels / 2.0f, glm::mat2(scale, 0, 0, -scale)};
}

SceneObject* UISystem::HitTest(Vec2 pixel) const {
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (SceneObject* hit = HitTree(canvas->GetObject(), ScreenFrame(), pixel)) return hit;
    }
    return nullptr;
}

IPointerHandler* UISystem::HandlerAt(Vec2 pixel) const {
    return HandlerFrom(HitTest(pixel));
}

std::optional<Vec2> UISystem::ClickPoint(const SceneObject& object) const {
    const Frame frame = FrameOf(object);
    // The centre is tried first, then four spots towards the corners, so a control that is only
    // partly covered can still be reached.
    for (const Vec2& spot : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f)}) {
        const Vec2 pixel = frame.ToScreen(frame.box.At(spot));
        const SceneObject* hit = ScreenFrame().Contains(pixel) ? HitTest(pixel) : nullptr;
        if (hit && hit->IsBelow(object) && HasShown(hit)) return pixel;
    }
    return std::nullopt;
}

SceneObject* UISystem::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (SceneObject* found = FindBelow(canvas->GetObject(), path.substr(0, slash), rest)) return found;
    }
    return nullptr;
}

// The old handler hears of its loss before the new one of its gain. Null leaves nobody focused,
// and naming the current handler again sends it false and then true.
void UISystem::SetFocus(IKeyHandler* handler) {
    if (focused) focused->OnFocus(false);
    focused = handler;
    if (focused) focused->OnFocus(true);
}

// Text and controls are dropped unless the focused handler is live. When the window loses focus,
// every press ends without a click, so none is left waiting for a release.
void UISystem::OnHostEvent(const HostEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        Handle(*pointer);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        Turn(*wheel);
    } else if (const auto* typed = std::get_if<TextEvent>(&event); typed && IsLive(focused)) {
        focused->OnText(typed->text);
    } else if (const auto* key = std::get_if<ControlEvent>(&event); key && key->value.x > 0 && IsLive(focused)) {
        // Only values above zero pass, so letting go of a key does not count as another stroke.
        focused->OnKey(key->path);
    } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
        while (!presses.empty()) End(presses.back().pointer.id, false);
    }
}

void UISystem::Handle(const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::Down) {
        // An id that is still pressed is released first, which keeps each pointer to one press at
        // most.
        End(event.id, false);
        const SceneObject* hit = HitTest(event.position);
        // Raised before any handler reacts, and also when nothing was hit or what was hit has no
        // handler.
        pointerPressed.Raise(hit);
        Begin({event.position, event.position, Vec2(0), event.id}, HandlerFrom(hit));
    } else {
        Move(event);
        // Move has already taken over the release position, which End uses to test for a click.
        if (event.phase == PointerEvent::Phase::Up) End(event.id, true);
    }
    // Hovering follows the mouse alone and stands still while anything is pressed, then catches up
    // on the last release.
    if (event.id == PointerEvent::mouse && presses.empty()) Hover(HandlerAt(event.position));
}

void UISystem::Begin(const Pointer& pointer, IPointerHandler* handler) {
    // A handler serves one pointer at a time; a second one on the same control is ignored until
    // the first is released.
    if (!handler || std::ranges::any_of(presses, [&](const Press& press) { return press.handler == handler; })) return;
    presses.push_back({pointer, handler});
    handler->OnPointerDown(pointer);
}

void UISystem::Move(const PointerEvent& event) {
    const auto press = std::ranges::find(presses, event.id, [](const Press& entry) { return entry.pointer.id; });
    if (press == presses.end() || !IsLive(press->handler) || press->pointer.position == event.position) return;
    press->pointer.delta = event.position - std::exchange(press->pointer.position, event.position);
    // Copied out because End and Begin below change `presses`, after which the iterator must not
    // be used.
    const Pointer pointer = press->pointer;
    IPointerHandler* handler = press->handler.Get();

    // Measured in canvas units, so the threshold feels alike at any resolution: at half a pixel
    // per unit, 16 units are 8 pixels.
    const float travel = distance(pointer.position, pointer.pressPosition) / ScreenFrame().PixelsPerUnit();
    if (!handler->KeepsDrag() && travel > dragThreshold) {
        // A long drag on a control inside a scroll view passes to the view. The control is
        // released without a click, and the view gets the same pointer with its original press
        // position.
        if (auto* view = ComponentOf(*handler).GetObject().GetComponentInParent<ScrollView>()) {
            End(pointer.id, false);
            Begin(pointer, handler = view);
        }
    }
    handler->OnDrag(pointer);
}

void UISystem::End(int id, bool mayClick) {
    const auto found = std::ranges::find(presses, id, [](const Press& entry) { return entry.pointer.id; });
    if (found == presses.end()) return;
    // The press is copied and removed before any callback runs, so handlers never find it in the
    // list.
    const Press press = *found;
    presses.erase(found);
    if (!press.handler) return;
    // Decided before OnPointerUp, which may change what lies under the pointer. A click needs the
    // release to be over the handler that was pressed.
    const bool clicked = mayClick && HandlerAt(press.pointer.position) == press.handler.Get();
    press.handler->OnPointerUp(press.pointer);
    if (clicked) press.handler->OnClick();
}

void UISystem::Hover(IPointerHandler* handler) {
    if (hovered == handler) return;
    if (hovered) hovered->OnHover(false);
    hovered = handler;
    if (hovered) hovered->OnHover(true);
}

void UISystem::Turn(const WheelEvent& event) {
    // The turn climbs from handler to handler until one accepts it. Each search resumes at the
    // parent object, so one object gets at most one try.
    IPointerHandler* handler = HandlerAt(event.position);
    while (handler && !handler->OnWheel(event.turn)) handler = HandlerFrom(ComponentOf(*handler).GetObject().Parent());
}

void UISystem::OnLateFrame(float) {
    // Runs backwards because End erases entries. This releases controls that were disabled or
    // removed while pressed, without a click.
    for (size_t i = presses.size(); i-- > 0;) {
        if (!IsLive(presses[i].handler)) End(presses[i].pointer.id, false);
    }
}

void UISystem::OnDraw() {
    // Without canvases no painter is created; otherwise it is made on the first draw and kept.
    if (canvases.empty()) return;
    if (!painter) painter = std::make_unique<Painter>(world);
    painter->Begin(ScreenFrame());
    for (const Canvas* canvas : canvases) PaintTree(*painter, canvas->GetObject(), {ScreenFrame()});
    painter->End();
}

}  // namespace ossmark
