/*
 * Opens a desktop window through SDL and turns its events into calls on the engine's input,
 * director and application. Context attributes wait in `Settings` until `open` applies them. The
 * renderer's deleter holds the window, and the window's deleter holds the video subsystem, so the
 * three close in that order. `deliverEvents` empties SDL's queue through `deliver`, and mouse
 * positions pass through `toDesign` on their way to the input.
 */
#include "engine/app/Window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr const char* kIconFile = "icon.png";
constexpr float kShareOfScreenHeight = 0.9F;
constexpr Size kSmallestWindow{180, 320};
// Layouts hold for screens between these two ratios of height to width.
constexpr float kSquattestShape = 4.F / 3;
constexpr float kSlimmestShape = 19.5F / 9;

struct Settings : Singleton<Settings> {
    ContextAttributes context;
};

// Adds SDL's own reason, so it must run before another SDL call can replace that text.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

std::shared_ptr<void> startVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to choose, SDL complains of an absent Wayland and then takes a driver that shows
    // nothing. SDL_VIDEODRIVER still has the last word.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    // The pointer is null and serves only to carry the deleter, which a `shared_ptr` runs even for
    // null once its last copy is gone.
    return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

void applyContextAttributes(const ContextAttributes& wanted) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wanted.multisamples);
}

Size sizeThatFitsTheScreen() {
    const Size design = windowSize();
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return design;
    // Only the height decides, and nothing is enlarged. A design 1280 high on a screen with 1080
    // usable is scaled by 972 / 1280, about 0.76.
    const float zoom =
        std::min(static_cast<float>(screen.h) * kShareOfScreenHeight / design.height, 1.F);
    return {design.width * zoom, design.height * zoom};
}

// Keeps the width and corrects the height: 600 x 600 becomes 600 x 800, and 600 x 2000 becomes 600
// x 1300.
Size supportedShape(Size size) {
    return {size.width,
            std::clamp(size.height, size.width * kSquattestShape, size.width * kSlimmestShape)};
}

void setIcon(SDL_Window* window) {
    auto icon = Image::decode(files().read(kIconFile).value_or(""));
    if (!icon) return files().reportMissing(kIconFile);
    // The surface borrows the pixels of `icon`, which must outlive it. SDL copies the picture for
    // the window, so both can go afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                           icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// An input method must be on while a text is typed, and must keep out of the way otherwise.
void followKeyboardFocus() {
    const bool typing = director().input().keyboardFocus() != nullptr;
    // SDL is called only when the state has to change, though this runs before each round of
    // events.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void Window::setContextAttributes(const ContextAttributes& attributes) {
    Settings::getInstance().context = attributes;
}

std::unique_ptr<Window> Window::open(const std::string& title, std::optional<Size> size) {
    const auto video = startVideo();
    applyContextAttributes(Settings::getInstance().context);
    const Size pixels = size ? *size : sizeThatFitsTheScreen();
    // Stays hidden until the constructor has set the smallest size and the icon.
    SDL_Window* opened =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!opened) fail("cannot open a window");
    // Takes ownership before the renderer is made, so that a failure there still destroys the
    // window and then releases the video.
    const std::shared_ptr<SDL_Window> window(opened,
                                             [video](SDL_Window* old) { SDL_DestroyWindow(old); });

    SDL_Renderer* made = SDL_CreateRenderer(opened, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!made) fail("cannot draw in the window");
    const std::shared_ptr<SDL_Renderer> renderer(
        made, [window](SDL_Renderer* old) { SDL_DestroyRenderer(old); });
    // The window opens at the size asked for, and only the design shape is corrected. A window of
    // 600 x 600 thus shows a shape of 600 x 800, with bars at its sides.
    return std::make_unique<Window>(opened, renderer, size ? supportedShape(*size) : windowSize());
}

Window::Window(SDL_Window* window, std::shared_ptr<SDL_Renderer> renderer, Size shape)
    : View(std::move(renderer), shape), window_(window) {
    SDL_SetWindowMinimumSize(window_, static_cast<int>(kSmallestWindow.width),
                             static_cast<int>(kSmallestWindow.height));
    setIcon(window_);
    SDL_ShowWindow(window_);
}

void Window::deliverEvents(Application& application) {
    followKeyboardFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) deliver(event, application);
}

void Window::deliver(const SDL_Event& event, Application& application) {
    Input& input = director().input();
    switch (event.type) {
        // Events still in the queue are delivered even after this.
        case SDL_QUIT: return director().end();
        case SDL_WINDOWEVENT: return onWindowEvent(event.window, application);
        case SDL_KEYDOWN: return onKeyDown(event.key);
        case SDL_KEYUP: return onKeyUp(event.key);
        case SDL_TEXTINPUT: return input.textEntered(event.text.text);
        case SDL_MOUSEMOTION: return input.touchMoved(toDesign(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY),
                               event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 point = toDesign(event.button.x, event.button.y);
            // A release counts over the bars too, so that a touch begun on the picture and dragged
            // off it still ends.
            if (event.button.state == SDL_RELEASED) return input.touchEnded(point);
            // The bars beside the picture are not part of the screen.
            if (visibleRect().contains(point)) input.touchBegan(point);
            return;
        }
        default: return;
    }
}

void Window::onWindowEvent(const SDL_WindowEvent& event, Application& application) {
    director().invalidate();
    // The release of the button may now go to another window, so the touch is given up here.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) director().input().touchCancelled();

    const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
    // One change can bring several events, and only a flip of the flag reaches the application. As
    // the flag starts out false, the first showing of the window is not taken for a return from
    // the background.
    if (std::exchange(minimised_, minimised) == minimised) return;
    minimised ? application.applicationDidEnterBackground()
              : application.applicationWillEnterForeground();
}

// Editing keys act on the way down, so that holding them repeats.
void Window::onKeyDown(const SDL_KeyboardEvent& event) {
    Input& input = director().input();
    if (!input.keyboardFocus()) return;
    const SDL_Keycode key = event.keysym.sym;
    // The input knows only released keys, so each repeat while the key is held is sent as another
    // release.
    if (key == SDLK_BACKSPACE) input.keyReleased(KeyCode::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.keyReleased(KeyCode::Enter);
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL hands over the clipboard text, which must be freed with `SDL_free`. It then takes
        // the same way as typed text.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text) input.textEntered(text.get());
    }
}

void Window::onKeyUp(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK)
        director().input().keyReleased(KeyCode::Back);
}

Vec2 Window::toDesign(int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Passed on as a share of the window, because on a high-density display the mouse counts in
    // window units and not in pixels. In a window 400 wide, x = 100 becomes 0.25.
    return renderer().toDesign({static_cast<float>(x) / static_cast<float>(width),
                                static_cast<float>(y) / static_cast<float>(height)});
}

}  // namespace engine
