#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace ossmark {

class Camera;
class Drawable;
class Host;
class MeshRenderer;
class Renderer;

struct RenderStatistics {
    int drawCalls = 0;
    size_t triangles = 0;
};

/// Draws the scene through the main camera. It touches no graphics until a frame is drawn.
class RenderSystem final : public System {
public:
    explicit RenderSystem(Host& host);
    ~RenderSystem() override;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void WatchVisibility(MeshRenderer& renderer);

    /// The scene, at the best quality.
    Image RenderToImage(const View& view);

    /// Any list in place of the scene. A haze colour with an alpha of 0 gives four channels and a clear background.
    /// This changes the framebuffer, viewport, program and blending, so call it between other drawing, not inside.
    Image RenderToImage(const DrawList& contents, const View& view);

    /// Of the frame that was drawn last, shadows included.
    [[nodiscard]] const RenderStatistics& Statistics() const { return statistics; }

    void OnLateFrame(float seconds) override;
    void OnDraw() override;

    /// Draws the screen with smooth edges and every detail even where the processor has to do it: for screenshots.
    bool bestQuality = false;

private:
    friend class Camera;

    Renderer& GetRenderer();
    const DrawList& Collect(const View& view);

    Host& host;
    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;
    std::vector<Ref<MeshRenderer>> watched;
    DrawList list;
    RenderStatistics statistics;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace ossmark
