/*
 * Runs the engine in an SDL window with an OpenGL ES 3.0 context. The constructor starts video,
 * sets the context attributes, and then creates the window and the context, an order SDL requires.
 * After that AwaitFrame paces the frames and returns the seconds since the last one, PollEvents
 * refreshes the sizes and translates input, and Present swaps the buffers.
 */
#include "engine/host/DesktopHost.h"

#include <SDL.h>
#include <fmt/core.h>

#include <random>
#include <thread>
#include <utility>

#include "base/Log.h"
#include "base/Quitting.h"
#include "engine/host/SdlEvents.h"
#include "engine/host/X11Window.h"

namespace ossmark {
namespace {

[[noreturn]] void Fail(std::string_view problem) {
    // The error text is copied before SDL_Quit can clear it. SDL is shut down here because a
    // constructor that throws does not get its destructor run.
    const std::string message = fmt::format("{}: {}", problem, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

void StartVideo() {
    // Hints for the driver and signals take effect at SDL_Init, so they come first. This one stops
    // touches from arriving a second time as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Leaves SIGINT and SIGTERM to the program instead of having SDL turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself SDL falls back on drivers that show nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // The result is ignored, so a machine without controller support still starts.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace

DesktopHost::DesktopHost(Path dataFolder, const WindowOptions& options) : Host(std::move(dataFolder)) {
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    if (!window) Fail("Cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
    // -1 asks for adaptive sync, which shows a late frame at once; where that is refused, plain
    // vertical sync is tried.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    Measure();
    if (options.fullscreen && !MayFillScreen(window)) {
        LogWarning("The window cannot fill the screen, as no window manager here lets it; it stays {}x{}", windowSize.x,
                   windowSize.y);
    }
    // Keeps the time spent on opening the window out of the first frame's length.
    lastFrame = clock.Uptime();
}

DesktopHost::~DesktopHost() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

uint64_t DesktopHost::RandomSeed() const {
    return std::random_device()();
}

float DesktopHost::AwaitFrame() {
    // A due time in the past gives a negative span, which returns at once. With a period of 10 ms,
    // waking 0.5 ms late puts the next frame 9.5 ms ahead, and waking 40 ms late puts it 9 ms
    // ahead.
    std::this_thread::sleep_for(frameDue - clock.Uptime());
    const TimeSpan now = clock.Uptime();
    // Keeps the beat after a slightly late frame, but does not race to make up for a long one.
    frameDue = std::max(frameDue + framePeriod, now + framePeriod * 9 / 10);
    return static_cast<float>(ToSeconds(now - std::exchange(lastFrame, now)));
}

void DesktopHost::PollEvents(std::vector<HostEvent>& events) {
    // Comes first so that events are translated with the window's present size.
    Measure();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL sends a controller's input only once it is open. Here `which` is a device index, but
        // on removal it is an instance id, hence the lookup there.
        if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
        TranslateEvent(event, windowSize, screenSize, events);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        }
    }
    // A request to quit from elsewhere in the process reaches the engine as an ordinary event.
    if (Quitting::HasBegun()) events.emplace_back(QuitEvent{});
}

void DesktopHost::Measure() {
    SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    // On high-density displays the drawable has more pixels than the window has units, so both
    // sizes are kept.
    SDL_GL_GetDrawableSize(window, &screenSize.x, &screenSize.y);
    // On X the window is itself what is drawn on.
    if (const std::optional<glm::ivec2> size = X11WindowSize(window)) windowSize = screenSize = *size;
    // Keeps both sides at 1 or more, so that dividing by them works even when the drawable is
    // reported as empty.
    screenSize = glm::max(screenSize, 1);
}

bool DesktopHost::BeginDrawing() {
    return !(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED);
}

void DesktopHost::Present() {
    SDL_GL_SwapWindow(window);
}

void DesktopHost::SetTargetFrameRate(int framesPerSecond) {
    // The rate must be above 0; 50 gives a period of 20 ms.
    framePeriod = FromSeconds(1.0 / framesPerSecond);
}

void DesktopHost::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopHost::OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("The browser cannot be opened: {}", SDL_GetError());
}

}  // namespace ossmark
