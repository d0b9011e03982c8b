/*
 * Keeps the scene's drawables and cameras and turns them into frames or images. For a picture of
 * the scene, Collect refills the one shared DrawList from the drawables, and the Renderer draws
 * it. OnLateFrame runs the visibility checks of watched renderers, apart from any drawing.
 */
#include "engine/render/RenderSystem.h"

#include <malloc.h>

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gpu/Renderer.h"

namespace ossmark {
namespace {

constexpr int largePicturePixels = 500 * 500;

}  // namespace

RenderSystem::RenderSystem(Host& host) : host(host) {}

// Defined here, where Renderer is a complete type, as unique_ptr needs to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Drawable& drawable) {
    drawable.slot = drawables.size();
    drawables.push_back(&drawable);
}

void RenderSystem::Remove(Drawable& drawable) {
    // Fills the gap with the last drawable, which is quick but changes the order: removing slot 1
    // of four moves slot 3 there. Without the new slot number, that drawable's own removal would
    // hit the wrong entry.
    drawables.back()->slot = drawable.slot;
    drawables[drawable.slot] = drawables.back();
    drawables.pop_back();
}

void RenderSystem::WatchVisibility(MeshRenderer& meshRenderer) {
    watched.emplace_back(&meshRenderer);
}

Image RenderSystem::RenderToImage(const View& view) {
    return RenderToImage(Collect(view), view);
}

Image RenderSystem::RenderToImage(const DrawList& contents, const View& view) {
    host.RequireGraphics();
    Image image = GetRenderer().DrawImage(contents, view);

    // A software renderer takes tens of megabytes for a large picture's samples, which the heap would keep for good.
    if (view.size.x * view.size.y > largePicturePixels) malloc_trim(0);
    return image;
}

void RenderSystem::OnLateFrame(float) {
    // Dead references must go before the loop dereferences them.
    std::erase_if(watched, [](const AnyRef& entry) { return !entry; });

    // By index, since a listener may have more renderers watched.
    for (size_t i = 0; i < watched.size(); ++i) watched[i]->visibilityChanged.Check();
}

void RenderSystem::OnDraw() {
    if (cameras.empty()) return Renderer::ClearScreen();
    const View view = cameras.back()->GetView();
    statistics = GetRenderer().DrawScreen(Collect(view), view, bestQuality);
}

Renderer& RenderSystem::GetRenderer() {
    if (!renderer) renderer = std::make_unique<Renderer>();
    return *renderer;
}

const DrawList& RenderSystem::Collect(const View& view) {
    // The next call overwrites this list, so the returned reference serves one picture.
    list.Reset(view.pose);
    for (const Drawable* drawable : drawables) drawable->Draw(list);
    return list;
}

}  // namespace ossmark
