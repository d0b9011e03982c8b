#pragma once

#include "engine/ui/Widget.h"

namespace ossmark {

/// The root of a tree of widgets. It covers the screen and is at least 1920 x 1080 units large: wider on a wide screen,
/// taller on a square one.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// Higher ones are drawn later.
    int order = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or switches off all that lies below it.
class CanvasGroup final : public Widget {
public:
    static void Describe(Type<CanvasGroup>& type);
    void Restyle(Look& look) const override { look.tint.a *= alpha; }

    float alpha = 1;

    /// Otherwise pointers pass through.
    bool interactable = true;
};

/// Cuts its children off at its rectangle.
class Mask final : public Widget {
public:
    [[nodiscard]] bool ClipsChildren() const override { return true; }
};

}  // namespace ossmark
