/*
 * Keeps a value from 0 to 1 and shows it. SliderGrip turns a pointer's place across its own
 * rectangle into a value, and SetValue stores it, updates the fill and handle, and only then
 * raises the event.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIImage.h"

namespace ossmark {

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle);
}

void Slider::SetValue(float newValue) {
    newValue = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    // Without a change no event is raised, so a listener may set the same value again without
    // starting a loop.
    if (newValue == value) return;
    value = newValue;
    Show();
    onValueChanged.Raise(value);
}

void Slider::Show() {
    if (fill) fill->fill = value;
    if (!handle) return;
    handle->anchor = Anchor{{{value, 0.5f}, {value, 0.5f}}};
    handle->pivot = Vec2(0.5f);
}

void SliderGrip::OnDrag(const Pointer& pointer) {
    const Frame frame = FrameOf(GetObject());
    GetObject().Require<Slider>().SetValue(
        InverseLerp(frame.box.min.x, frame.box.max.x, frame.ToLocal(pointer.position).x));
}

}  // namespace ossmark
