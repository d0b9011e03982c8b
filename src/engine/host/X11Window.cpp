/*
 * Asks the X server and its window manager about a window that SDL made. Both public functions get
 * the X handles from X11Info and choose their own answer when the window is not on X: no size, but
 * leave to fill the screen.
 */
#include "engine/host/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <span>

namespace ossmark {
namespace {

std::optional<SDL_SysWMinfo> X11Info(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

/// Whether the window manager names the atom in _NET_SUPPORTED, its list of the requests that it carries out.
bool ManagerSupports(Display* display, Atom wanted) {
    // True means that the atom is not created if it is missing. None then shows that nobody has
    // ever named it, so no manager can have set the property.
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    if (supported == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 4096 atoms are read.
    const bool read = XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type,
                                         &format, &count, &left, &data) == Success;
    // Xlib gives 32-bit atoms as longs.
    const std::span atoms(reinterpret_cast<const Atom*>(data), read && format == 32 ? count : 0);
    const bool found = std::ranges::find(atoms, wanted) != atoms.end();
    if (data) XFree(data);
    return found;
}

}  // namespace

std::optional<glm::ivec2> X11WindowSize(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = X11Info(window);
    if (!info) return std::nullopt;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(info->info.x11.display, info->info.x11.window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return glm::ivec2(width, height);
}

bool MayFillScreen(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = X11Info(window);
    if (!info) return true;
    Display* display = info->info.x11.display;
    return ManagerSupports(display, XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
}

}  // namespace ossmark
