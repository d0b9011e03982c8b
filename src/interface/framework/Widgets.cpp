/*
 * Implements small widgets that work independently of one another: a bar that maps progress to
 * fill and colour, a pulsing scale, a scroll view with a minimum speed, a button that hides a list
 * while pressed, and a picture painted with its reflections. The scroll view and the button pass
 * pointer events on to their base class, adding only their own state to it.
 */
#include "interface/framework/Widgets.h"

#include "engine/content/Type.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/paint/Painter.h"
#include "vehicle/effects/PooledObjectList.h"

namespace ossmark {

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("fillImage", &ProgressBar::fillImage)
        .Field("initialProgress", &ProgressBar::initialProgress)
        .Field("isReverse", &ProgressBar::isReverse)
        .Field("startColor", &ProgressBar::startColor)
        .Field("endColor", &ProgressBar::endColor);
}

float ProgressBar::Progress() const {
    // Undoes the reversal of SetProgress: a reversed bar set to 0.3 holds a fill of 0.7 and
    // reports 0.3 again.
    return isReverse ? 1 - fillImage->fill : fillImage->fill;
}

void ProgressBar::SetProgress(float value) {
    fillImage->fill = isReverse ? 1 - Clamp01(value) : Clamp01(value);
    // The blend follows the fill, not the progress, so a reversed bar at progress 0 is full and
    // has endColor.
    fillImage->color = Lerp(startColor, endColor, fillImage->fill);
}

void ProgressBar::OnEnable() {
    fillImage->SetEnabled(true);
}

void ProgressBar::OnDisable() {
    fillImage->SetEnabled(false);
}

void ScaleAnimator::Describe(Type<ScaleAnimator>& type) {
    type.Field("time", &ScaleAnimator::time).Field("size", &ScaleAnimator::size);
}

void ScaleAnimator::OnCreate() {
    initScale = GetObject().LocalScale();
}

void ScaleAnimator::OnFrame(float) {
    // Scaling from initScale, not from the current scale, keeps rounding and growth from piling
    // up. With time 0.5 and size 0.3 the factor swings between 0.7 and 1.3, and one full swing
    // takes 4 units of game time.
    GetObject().SetLocalScale(initScale * (1 + size * static_cast<float>(std::sin(pi * time * GetTime().now))));
}

void AutoScroll::Describe(Type<AutoScroll>& type) {
    type.Base<ScrollView>().Field("speed", &AutoScroll::speed);
}

void AutoScroll::OnPointerDown(const Pointer& pointer) {
    isDragging = true;
    ScrollView::OnPointerDown(pointer);
}

void AutoScroll::OnPointerUp(const Pointer& pointer) {
    isDragging = false;
    ScrollView::OnPointerUp(pointer);
}

void AutoScroll::OnLateFrame(float seconds) {
    // The speed is a floor for each axis on its own: velocity (5, 0) with speed (2, 1) becomes (5,
    // 1), so a faster fling is kept. While the view is held, the floor is off and the drag alone
    // decides.
    if (!isDragging) velocity = glm::max(velocity, speed);
    ScrollView::OnLateFrame(seconds);
}

void ButtonHideOnPress::OnCreate() {
    toHide = GetObject().GetComponent<PooledObjectList>();
}

void ButtonHideOnPress::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    ShowList(false);
}

void ButtonHideOnPress::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    ShowList(true);
}

void ButtonHideOnPress::ShowList(bool shown) {
    // The list is optional; without one this acts as a plain button.
    if (!toHide) return;
    for (const Ref<SceneObject>& object : toHide->objects) object->SetActive(shown);
}

void ImageMirror::Describe(Type<ImageMirror>& type) {
    type.Base<Graphic>().Field("texture", &ImageMirror::texture).Field("mirrorType", &ImageMirror::mirrorType);
}

glm::ivec2 ImageMirror::CellCount() const {
    return {mirrorType == MirrorType::Y ? 1 : 2, mirrorType == MirrorType::X ? 1 : 2};
}

Box ImageMirror::Cell(const Box& box, int column, int row) const {
    const Vec2 size = box.Size() / Vec2(CellCount()), topLeft = box.At({0, 1});
    // Cells past the first get their min and max swapped along an axis, which is what mirrors
    // them. In a box 200 wide with type X, column 0 runs from x 0 to 100, while column 1 has its
    // min at 200 and its max at 100. Row 1 is turned over in the same way, with its min at the
    // bottom edge of row 0's mirror line reversed.
    return {topLeft + size * Vec2(2 * column, -1), topLeft + size * Vec2(1, -2 * row)};
}

void ImageMirror::Paint(Painter& painter, const Box& box) {
    // Without a picture the whole box is filled with the plain colour, its corners given in order
    // round the edge.
    if (!texture) return painter.Fill(std::array{box.min, box.At({1, 0}), box.max, box.At({0, 1})}, color);
    for (int column = 0; column < CellCount().x; ++column) {
        for (int row = 0; row < CellCount().y; ++row) painter.Draw(texture, Cell(box, column, row), color);
    }
}

}  // namespace ossmark
