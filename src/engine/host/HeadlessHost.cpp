/*
 * Runs frames with no display and no real waiting: AwaitFrame moves the simulated clock on by
 * `frameSeconds`, and PollEvents hands over whatever was queued. The GL context is made by the
 * first RequireGraphics, called directly or by BeginDrawing when `drawing` is set, and each call
 * fits the pixel buffer to `screenSize`. Screen reads that buffer back, so it throws until a
 * context has been made.
 */
#include "engine/host/HeadlessHost.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/Image.h"

namespace ossmark {

/// A GL context on a pixel buffer, which needs no display.
class HeadlessHost::Surface {
public:
    Surface() {
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLint found = 0;
        // eglChooseConfig succeeds even when nothing matches, so `found` is tested too. Failure at
        // any of these steps leaves `context` at EGL_NO_CONTEXT, and the one test below catches
        // them all.
        if (eglInitialize(display, nullptr, nullptr) && eglChooseConfig(display, wanted, &config, 1, &found) && found) {
            context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        }
        if (context == EGL_NO_CONTEXT) throw std::runtime_error("No OpenGL ES 3.0 context can be made off the screen");
    }

    ~Surface() {
        // EGL puts off destroying what is still current, so the context is released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display, buffer);
        eglDestroyContext(display, context);
    }

    void Use(glm::ivec2 wantedSize) {
        // A pixel buffer cannot be resized, so a new size takes a new buffer. `size` starts at
        // zero, which makes the first call with a real size create one.
        if (std::exchange(size, wantedSize) != wantedSize) {
            const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
            if (buffer != EGL_NO_SURFACE) eglDestroySurface(display, buffer);
            buffer = eglCreatePbufferSurface(display, config, attributes);
        }
        eglMakeCurrent(display, buffer, buffer, context);
    }

    glm::ivec2 size{0};

private:
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface buffer = EGL_NO_SURFACE;
};

HeadlessHost::HeadlessHost(Path dataFolder, uint64_t seed) : Host(std::move(dataFolder)), seed(seed) {}

HeadlessHost::~HeadlessHost() = default;

float HeadlessHost::AwaitFrame() {
    clock.Advance(FromSeconds(frameSeconds));
    return frameSeconds;
}

void HeadlessHost::PollEvents(std::vector<HostEvent>& events) {
    std::ranges::move(pending, std::back_inserter(events));
    pending.clear();
}

void HeadlessHost::RequireGraphics() {
    if (!surface) surface = std::make_unique<Surface>();
    surface->Use(screenSize);
}

bool HeadlessHost::BeginDrawing() {
    if (drawing) RequireGraphics();
    return drawing;
}

void HeadlessHost::Present() {
    glFinish();
}

Image HeadlessHost::Screen() const {
    if (!surface) throw std::logic_error("No frame has been drawn");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The buffer's own size, since `screenSize` may have been changed after the last drawing.
    return ReadFramebuffer(surface->size.x, surface->size.y);
}

}  // namespace ossmark
