#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ossmark {

class Rect;
class UIImage;

/// A value from 0 to 1, shown by an image's fill and an optional handle.
class Slider final : public Component {
public:
    static void Describe(Type<Slider>& type);

    [[nodiscard]] float Value() const { return value; }

    /// Clamps; what is not a number counts as 0.
    void SetValue(float newValue);

    BoundEvent<float> onValueChanged;
    Ref<UIImage> fill;
    Ref<Rect> handle;

private:
    void OnCreate() override { Show(); }
    void Show();

    float value = 0;
};

/// Lets pointers move the Slider on its object.
class SliderGrip final : public Component, public IPointerHandler {
public:
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
};

}  // namespace ossmark
