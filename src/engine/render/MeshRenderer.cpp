/*
 * Turns a model, its material and its overlays into one DrawList mesh, and tells listeners when
 * the renderer comes into view or leaves it. The first subscription has RenderSystem watch the
 * renderer, and Check then compares its visibility with the last known state. Drawing uses the
 * drawn pose, but visibility the world pose.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

namespace ossmark {

Subscription MeshRenderer::VisibilityEvent::Subscribe(Event<bool>::Listener listener) {
    // The exchange keeps later subscribers from registering the renderer again, which would check
    // it twice a frame.
    if (!std::exchange(watched, true)) renderer.GetRenderSystem().WatchVisibility(renderer);
    return event.Subscribe(std::move(listener));
}

void MeshRenderer::VisibilityEvent::Check() {
    const bool now = renderer.IsVisible();
    // The state starts as false, so a renderer in view at the first check raises true, and one out
    // of view raises nothing.
    if (std::exchange(visible, now) != now) event.Raise(now);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::model)
        .Field("material", &MeshRenderer::material)
        .Field("shadows", &MeshRenderer::shadows);
}

void MeshRenderer::RemoveOverlay(const Material& overlay) {
    std::erase_if(overlays, [&](const auto& added) { return added.get() == &overlay; });
}

Bounds MeshRenderer::WorldBounds() const {
    return model ? model->bounds.Transformed(GetObject().WorldPose().ToMatrix()) : Bounds{};
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = IsActiveAndEnabled() ? Camera::Main(*this) : nullptr;
    return camera && camera->GetFrustum().Touches(WorldBounds());
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!model) return;
    DrawList::Mesh mesh{.model = model.get(),
                        .matrix = GetObject().DrawnPose().ToMatrix(),
                        .color = material.color,
                        .blend = material.blend,
                        .glow = material.glow,
                        .shadows = shadows && material.blend == Blend::Opaque,
                        .arc = material.arc,
                        .glitch = material.glitch,
                        .scanLines = material.scanLines,
                        .scanOffset = material.textureOffset.x};
    for (const auto& overlay : overlays) {
        // Strength is alpha times (1 - rim): alpha 0.8 with rim 0.5 gives 0.4 and beats alpha 0.3
        // with rim 0. At a tie the earlier one stays.
        if (overlay->color.a * (1 - overlay->rim) <= mesh.overlay.a * (1 - mesh.rim)) continue;
        mesh.overlay = overlay->color;
        mesh.rim = overlay->rim;
    }
    list.Add(mesh);
}

}  // namespace ossmark
