#pragma once

#include <memory>

#include "engine/host/Host.h"

namespace ossmark {

struct Image;

/// A host for tests and tools. Its frames take no real time, its events are the ones sent to it, and it draws, off the
/// screen, only when asked to.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(Path dataFolder, uint64_t seed = 1);
    ~HeadlessHost() override;

    SimulatedClock& GetClock() override { return clock; }
    [[nodiscard]] uint64_t RandomSeed() const override { return seed; }
    [[nodiscard]] bool IsHeadless() const override { return true; }
    float AwaitFrame() override;
    void PollEvents(std::vector<HostEvent>& events) override;
    [[nodiscard]] glm::ivec2 ScreenSize() const override { return screenSize; }
    bool BeginDrawing() override;
    void Present() override;
    void RequireGraphics() override;
    void OpenInBrowser(const std::string& address) override { openedAddresses.push_back(address); }

    /// Arrives at the start of the next frame.
    void Send(HostEvent event) { pending.push_back(std::move(event)); }

    /// The frame that was drawn last.
    [[nodiscard]] Image Screen() const;

    glm::ivec2 screenSize{1280, 720};
    float frameSeconds = 1.0f / 60;
    bool drawing = false;
    std::vector<std::string> openedAddresses;

private:
    class Surface;

    SimulatedClock clock;
    uint64_t seed;
    std::vector<HostEvent> pending;
    std::unique_ptr<Surface> surface;
};

}  // namespace ossmark
