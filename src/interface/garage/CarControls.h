#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// Turning the car on the stand, and changing it for another.
namespace ossmark {

class CarProvider;

/// Reports swipes, as points of its own rectangle.
class UICarSwapZone final : public Component, public IPointerHandler {
public:
    static inline Event<Vec2> OnSwapStart;
    static inline Event<Vec2> OnSwap;
    static inline Event<Vec2> OnSwapEnd;

    void OnPointerDown(const Pointer& pointer) override { OnSwapStart.Raise(LocalPoint(pointer)); }
    void OnDrag(const Pointer& pointer) override { OnSwap.Raise(LocalPoint(pointer)); }
    void OnPointerUp(const Pointer& pointer) override { OnSwapEnd.Raise(LocalPoint(pointer)); }

private:
    [[nodiscard]] Vec2 LocalPoint(const Pointer& pointer) const;
};

/// Turns its object with a horizontal swipe.
class GarageSwipeRotator final : public Component {
public:
    static void Describe(Type<GarageSwipeRotator>& type);

    /// Degrees for each canvas unit.
    float rotationForce = -1;

private:
    void OnEnable() override;
    void OnSwapStart(Vec2 point);
    void OnSwap(Vec2 point);

    Quat startRotation{1, 0, 0, 0};
    Vec2 startSwipe{0};
};

class UISwitchNextCar final : public Component {
public:
    static void Describe(Type<UISwitchNextCar>& type);
    void Construct(CarProvider& provider) { carProvider = &provider; }

    void NextCar();
    void PrevCar();

private:
    CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
