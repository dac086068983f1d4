#include "platform/screen.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "platform/assets.h"
#include "platform/inspect.h"

namespace standto {
namespace {

constexpr const char* iconFile = "icon.png";
constexpr int smallestWindowWidth = 426;
constexpr int smallestWindowHeight = 240;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error("Cannot open a window: " + reason);
}

template <class Thing>
Thing* required(Thing* thing) {
    if (!thing) fail(SDL_GetError());
    return thing;
}

// Finding no display, SDL falls back unasked on drivers that show nothing.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

// Tried where no desktop is running, Wayland's library prints a complaint of its own.
void skipWaylandIfAbsent() {
#ifdef __linux__
    if (SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
#endif
}

void setIcon(SDL_Window* window) {
    const SdlOwner<SDL_Surface> icon(IMG_Load(assets::pathOf(iconFile).string().c_str()));
    icon ? SDL_SetWindowIcon(window, icon.get()) : assets::reportMissing(iconFile);
}

} // namespace

Screen::Video::Video(const char* driver) {
    // With a window, an interrupt arrives as a request to close it. Without one nobody would be listening.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    // The first finger down acts as the mouse, so the mouse is all that has to be read.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");

    skipWaylandIfAbsent();
    if (SDL_VideoInit(driver) != 0 || (!driver && fellBackOnBlindDriver())) {
        SDL_VideoQuit();
        fail("there is no display.");
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Screen::Video::~Video() {
    IMG_Quit();
    SDL_VideoQuit();
}

Screen::Screen(const char* driver, const char* title, Uint32 windowFlags, Uint32 rendererFlags)
    : video_(driver),
      window_(
          required(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(contentWidth),
                                    int(contentHeight), windowFlags | SDL_WINDOW_HIDDEN))),
      device_(required(SDL_CreateRenderer(window_.get(), -1, rendererFlags))),
      renderer_(device_.get()) {}

Screen::Screen(const char* title)
    : Screen(nullptr, title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC) {
    setIcon(window_.get());
    SDL_SetWindowMinimumSize(window_.get(), smallestWindowWidth, smallestWindowHeight);
    SDL_ShowWindow(window_.get());
}

// Never closed: the graphics driver is slow to load, and leaks each time that it is unloaded.
Screen& Screen::hidden() {
    static Screen& screen = *new Screen("offscreen", "", 0, 0);
    return screen;
}

void Screen::showStage() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    renderer_.drawStage({double(width), double(height)});
    SDL_RenderPresent(device_.get());
}

bool Screen::saveStage(const std::filesystem::path& file, Vec2 size) {
    const SdlOwner<SDL_Surface> shot(
        SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 24, SDL_PIXELFORMAT_RGB24));
    if (!shot) return false;
    const SdlOwner<SDL_Texture> target(SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                         SDL_TEXTUREACCESS_TARGET, shot->w, shot->h));
    if (!target || SDL_SetRenderTarget(device_.get(), target.get()) != 0) return false;

    renderer_.drawStage(size);
    const int error =
        SDL_RenderReadPixels(device_.get(), nullptr, shot->format->format, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(device_.get(), nullptr);
    return error == 0 && IMG_SavePNG(shot.get(), file.string().c_str()) == 0;
}

bool inspect::drawsInSoftware() {
    return standto::drawsInSoftware(Screen::hidden().device());
}

Vec2 Screen::toContent(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return letterbox({double(width), double(height)}).undo({double(x), double(y)}).value_or(Vec2{});
}

} // namespace standto
