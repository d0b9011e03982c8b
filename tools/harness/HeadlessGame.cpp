/*
 * Builds the real game on a headless host and drives it one frame at a time. Input methods only
 * queue events on the host, and a later Step lets the game see them. Run and RunUntil turn seconds
 * into a number of frames, and Picture draws a single frame on demand. Destruction sends a quit
 * and runs one last frame.
 */
#include "harness/HeadlessGame.h"

#include <fcntl.h>

#include "base/Quitting.h"
#include "engine/render/RenderSystem.h"

namespace ossmark {

// The first member of HeadlessGame, so a new run begins before the host and the game are
// constructed.
HeadlessGame::RunStart::RunStart(bool starts) noexcept {
    if (starts) Quitting::StartRun();
}

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : runStart(options.startsARun),
      host(options.dataFolder.empty() ? temporary.path : options.dataFolder, options.seed),
      game(host, std::move(options.settings)) {
    game.OpenProject();
}

HeadlessGame::~HeadlessGame() {
    // While an exception unwinds, or when the game is already quitting, no further frame is run.
    if (std::uncaught_exceptions() > 0 || world.IsQuitting()) return;
    host.drawing = false;
    host.Send(QuitEvent{});
    Step();
}

SceneObject& HeadlessGame::Instantiate(const std::string& address, const Vec3& position, const Quat& rotation) {
    return world.Instantiate(world.GetContent().LoadTemplate(address), position, rotation);
}

SceneObject& HeadlessGame::InstantiateText(const std::string& text) {
    return world.Instantiate(world.GetContent().AddTemplate(text));
}

void HeadlessGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world.RunFrame();
}

void HeadlessGame::Run(float seconds) {
    // With frameSeconds at 1/60, Run(4) is 240 frames.
    Step(RoundToInt(seconds / host.frameSeconds));
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and once more after the last: a limit of 3
    // frames gives up to 4 checks. Seconds must not be negative, since the count ends only at
    // exactly 0.
    for (int left = RoundToInt(seconds / host.frameSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void HeadlessGame::SetKey(const std::string& key, bool down) {
    host.Send(ControlEvent{"Keyboard/" + key, {down ? 1 : 0, 0}});
}

void HeadlessGame::TapKey(const std::string& key) {
    // Down and up get a frame each, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        SetKey(key, down);
        Step();
    }
}

void HeadlessGame::Click(Vec2 position) {
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        host.Send(PointerEvent{phase, position});
        Step();
    }
}

Image HeadlessGame::Picture() {
    // Both switches are put back after the frame, so a picture leaves later frames drawn or
    // undrawn as before.
    const bool wasDrawing = std::exchange(host.drawing, true);
    bool& bestQuality = world.Get<RenderSystem>().bestQuality;
    const bool wasBest = std::exchange(bestQuality, true);
    Step();
    bestQuality = wasBest;
    host.drawing = wasDrawing;
    return host.Screen();
}

void HeadlessGame::Screenshot(const Path& file) {
    // A bare file name has no parent, and there is then no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    File(file, O_WRONLY | O_CREAT | O_TRUNC).Write(Picture().EncodePng());
}

}  // namespace ossmark
