#pragma once

#include <vector>

#include "base/Clock.h"
#include "base/Files.h"
#include "engine/host/HostEvent.h"

namespace ossmark {

/// The machine as the engine sees it: time, chance, input and a screen with an OpenGL ES 3.0 context.
class Host {
public:
    explicit Host(Path dataFolder) : dataFolder(std::move(dataFolder)) {}
    virtual ~Host() = default;

    /// Where the save and all else that is kept goes.
    [[nodiscard]] const Path& DataFolder() const { return dataFolder; }

    virtual Clock& GetClock() = 0;
    [[nodiscard]] virtual uint64_t RandomSeed() const = 0;

    /// No window, no sound device, and nothing that reaches out to the desktop.
    [[nodiscard]] virtual bool IsHeadless() const = 0;

    /// Waits until the next frame is due and gives the real seconds since the last.
    virtual float AwaitFrame() = 0;
    virtual void PollEvents(std::vector<HostEvent>& events) = 0;

    /// In pixels.
    [[nodiscard]] virtual glm::ivec2 ScreenSize() const = 0;

    /// False when this frame is not to be drawn.
    virtual bool BeginDrawing() = 0;
    virtual void Present() = 0;

    /// Makes the GL context, if there is none yet, for drawing outside OnDraw. It then lives as long as the host.
    virtual void RequireGraphics() {}

    virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}
    virtual void KeepScreenAwake() {}
    virtual void OpenInBrowser(const std::string& /*address*/) {}

private:
    Path dataFolder;
};

}  // namespace ossmark
