#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Rect;
class UIImage;
struct Sprite;

/// Points from the edge of its parent at a place in the world while that is off the screen.
class UIControlPointPointer final : public Component {
public:
    static void Describe(Type<UIControlPointPointer>& type);

    void SetPoint(const Vec3& point);
    void SetIcon(Asset<Sprite> sprite);
    void Update();

    Vec3 target{0};
    Ref<SceneObject> visual;

    /// Points to the right while it is not turned.
    Ref<Rect> pointer;
    Ref<UIImage> icon;

private:
    void OnFrame(float) override { Update(); }
};

}  // namespace ossmark
