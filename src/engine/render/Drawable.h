#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class DrawList;
class RenderSystem;

/// A component that adds to each drawn frame while it is enabled. An override of OnEnable or OnDisable calls this one.
class Drawable : public Component {
public:
    virtual void Draw(DrawList& list) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    RenderSystem& GetRenderSystem();

private:
    friend class RenderSystem;

    RenderSystem* system = nullptr;
    size_t slot = 0;
};

}  // namespace ossmark
