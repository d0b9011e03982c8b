#pragma once

#include <memory>
#include <string>

#include "engine/host/Host.h"

struct SDL_Window;

namespace ossmark {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
};

/// A resizable window. Minimising it is the application's pause; closing it is its quit, as is a quit begun otherwise,
/// such as by a signal (QuitSignals).
class DesktopHost final : public Host {
public:
    /// Throws a std::runtime_error that says why when there can be no window.
    DesktopHost(Path dataFolder, const WindowOptions& options);
    ~DesktopHost() override;

    Clock& GetClock() override { return clock; }
    [[nodiscard]] uint64_t RandomSeed() const override;
    [[nodiscard]] bool IsHeadless() const override { return false; }
    float AwaitFrame() override;
    void PollEvents(std::vector<HostEvent>& events) override;
    [[nodiscard]] glm::ivec2 ScreenSize() const override { return screenSize; }
    bool BeginDrawing() override;
    void Present() override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake() override;
    void OpenInBrowser(const std::string& address) override;

private:
    /// Takes the sizes that the window really has, which SDL's can differ from.
    void Measure();

    SystemClock clock;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    TimeSpan framePeriod{};
    TimeSpan frameDue{};
    TimeSpan lastFrame{};
    glm::ivec2 windowSize{1};
    glm::ivec2 screenSize{1};
};

}  // namespace ossmark
