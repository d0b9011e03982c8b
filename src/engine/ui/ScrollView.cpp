/*
 * Moves a content Rect behind its window and keeps it from leaving a gap. Dragging moves the
 * content at once and gathers the distance in `dragged`, which OnLateFrame turns into a velocity
 * while the pointer is held. After release, or a turn of the wheel, OnLateFrame glides the content
 * on through ScrollTo until friction or an edge stops it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Type.h"

namespace ossmark {
namespace {

constexpr float friction = 4;         // Per second.
constexpr float unitsPerNotch = 170;  // How far one notch of the wheel glides.

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical);
}

bool ScrollView::ScrollTo(Vec2 position) {
    if (horizontal) content->position.x = position.x;
    if (vertical) content->position.y = position.y;
    const Frame window = FrameOf(GetObject()), inside = content->GetFrame();
    const Box covered{window.ToLocal(inside.ToScreen(inside.box.min)), window.ToLocal(inside.ToScreen(inside.box.max))};

    // Content that is smaller than the window rests at the top left.
    const Vec2 low = window.box.min - covered.min, high = window.box.max - covered.max;
    // With a window from 0 to 100 and content from 20 to 320, low is -20 and high -220, so x moves
    // back by 20. For smaller content, the outer min picks the left edge and the outer max the
    // top.
    const Vec2 correction(horizontal ? std::min(std::max(high.x, 0.0f), low.x) : 0,
                          vertical ? std::max(std::min(low.y, 0.0f), high.y) : 0);
    content->position += correction;
    return SqrLength(correction) < 1e-4f;
}

void ScrollView::OnPointerDown(const Pointer&) {
    held = true;
    velocity = dragged = Vec2(0);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 moved = glm::inverse(FrameOf(GetObject()).axes) * pointer.delta * Vec2(horizontal, vertical);
    dragged += moved;
    ScrollTo(content->position + moved);
}

void ScrollView::OnPointerUp(const Pointer&) {
    held = false;
}

bool ScrollView::OnWheel(Vec2 turn) {
    const Vec2 notches = vertical ? Vec2(horizontal ? -turn.x : 0, -turn.y) : Vec2(turn.y - turn.x, 0);
    // Speed v fading at this friction covers about v / friction, so the factor makes a notch glide
    // its full distance.
    velocity += notches * unitsPerNotch * friction;
    return true;
}

void ScrollView::OnLateFrame(float) {
    const float seconds = GetTime().realDelta;
    if (seconds <= 0) return;
    if (held) {
        // Blending evens out jerky input, at 60 frames a second by a quarter each frame, and lets
        // the speed die down when the pointer rests before release.
        velocity = Lerp(velocity, std::exchange(dragged, Vec2(0)) / seconds, seconds * 15);
    } else if (velocity != Vec2(0)) {
        const bool free = ScrollTo(content->position + velocity * seconds);
        velocity *= free && length(velocity) > 5 ? std::exp(-friction * seconds) : 0;
    }
}

}  // namespace ossmark
