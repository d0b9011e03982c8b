/*
 * Keeps a component listed with its world's RenderSystem while it is enabled, looking the system
 * up on first use only.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace ossmark {

void Drawable::OnEnable() {
    GetRenderSystem().Add(*this);
}

void Drawable::OnDisable() {
    GetRenderSystem().Remove(*this);
}

RenderSystem& Drawable::GetRenderSystem() {
    if (!system) system = &GetWorld().Get<RenderSystem>();
    return *system;
}

}  // namespace ossmark
