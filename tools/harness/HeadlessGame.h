#pragma once

#include <functional>
#include <optional>

#include "app/Game.h"
#include "engine/content/Content.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Image.h"

namespace ossmark {

struct HeadlessOptions {
    /// A throw-away folder when empty.
    Path dataFolder;
    uint64_t seed = 1;
    BuildSettings settings = BuildSettings::Load();
    /// Whether the game starts a run of the application of its own, as each game of a tool does: a quit that began
    /// before, as at the end of an earlier game in the process, is over. Otherwise a quit that came before ends its
    /// start, as it ends the game's.
    bool startsARun = true;
};

/// The real game on the headless host, for tests, benchmarks and tools. It starts with the project's services and an
/// empty scene; `world.OpenScene("Boot")` goes on as the real one does.
class HeadlessGame {
    struct RunStart {
        explicit RunStart(bool starts) noexcept;
    } runStart;
    TemporaryFolder temporary;

public:
    explicit HeadlessGame(HeadlessOptions options = {});

    /// Quits as closing the window does, so the save is written.
    ~HeadlessGame();

    template <class T>
    T& Resolve() {
        return world.SceneContainer().Resolve<T>();
    }

    SceneObject& Instantiate(const std::string& address, const Vec3& position = {},
                             const Quat& rotation = {1, 0, 0, 0});

    /// A template written in place, as in a file.
    SceneObject& InstantiateText(const std::string& text);

    void Step(int frames = 1);
    void Run(float seconds);

    /// False when the condition has not come to hold within that much real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// "W", "Space", "Escape". Arrives with the next frame.
    void SetKey(const std::string& key, bool down);
    void TapKey(const std::string& key);

    /// Presses and releases the mouse, a frame each, at a pixel of the screen.
    void Click(Vec2 position);

    /// Runs one frame that is drawn, and gives it.
    [[nodiscard]] Image Picture();

    /// Runs one frame that is drawn, and writes it as a PNG file.
    void Screenshot(const Path& file);

    HeadlessHost host;
    Game game;
    World& world = game.world;
};

}  // namespace ossmark
