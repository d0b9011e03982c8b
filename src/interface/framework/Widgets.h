#pragma once

#include "base/Enum.h"
#include "engine/content/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace ossmark {

class PooledObjectList;
class UIImage;
struct Sprite;

/// Fills an image and blends its colour as it goes.
class ProgressBar final : public Component {
public:
    static void Describe(Type<ProgressBar>& type);

    [[nodiscard]] float Progress() const;
    void SetProgress(float value);

    Ref<UIImage> fillImage;
    float initialProgress = 0;
    bool isReverse = false;
    Color startColor;
    Color endColor;

private:
    void OnCreate() override { SetProgress(initialProgress); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes its object breathe, in game time.
class ScaleAnimator final : public Component {
public:
    static void Describe(Type<ScaleAnimator>& type);

    float time = 0.5f;
    float size = 0.3f;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;

    Vec3 initScale{1};
};

/// A scroll view that keeps moving while it is not held.
class AutoScroll final : public ScrollView {
public:
    static void Describe(Type<AutoScroll>& type);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnLateFrame(float seconds) override;

    Vec2 speed{0};

private:
    bool isDragging = false;
};

/// Hides the objects of the list beside it while it is held down.
class ButtonHideOnPress final : public Button {
public:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnCreate() override;
    void ShowList(bool shown);

    Ref<PooledObjectList> toHide;
};

enum class MirrorType { X, Y, Both };
OSSMARK_ENUM(MirrorType, X, Y, Both)

/// Shows a picture beside its mirror images.
class ImageMirror final : public Graphic {
public:
    static void Describe(Type<ImageMirror>& type);

    /// Each cell's `min` takes the picture's bottom left corner and its `max` the top right, wherever they lie.
    [[nodiscard]] Box Cell(const Box& box, int column, int row) const;
    [[nodiscard]] glm::ivec2 CellCount() const;
    void Paint(Painter& painter, const Box& box) override;

    Asset<Sprite> texture;
    MirrorType mirrorType = MirrorType::X;
};

}  // namespace ossmark
