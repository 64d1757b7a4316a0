#pragma once

#include "engine/gfx/View.h"

struct SDL_Window;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace engine {

class Application;

/// Bits for each channel of the drawing surface, and its samples for each pixel.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisamples = 0;
};

/// A resizable desktop window. The mouse is the finger, Esc the back key, and minimising is going
/// to the background.
class Window : public View {
public:
    /// Holds for the windows that are opened afterwards.
    static void setContextAttributes(const ContextAttributes& attributes);

    /// Without a size it is as tall as the screen allows. Throws one clear line when there is no
    /// display.
    static std::unique_ptr<Window> open(const std::string& title, std::optional<Size> size = {});

    Window(SDL_Window* window, std::shared_ptr<SDL_Renderer> renderer, Size shape);

    /// Hands on all that has happened since the last call.
    void deliverEvents(Application& application);

private:
    void deliver(const SDL_Event& event, Application& application);
    void onWindowEvent(const SDL_WindowEvent& event, Application& application);
    static void onKeyDown(const SDL_KeyboardEvent& event);
    static void onKeyUp(const SDL_KeyboardEvent& event);
    Vec2 toDesign(int x, int y);

    SDL_Window* window_;  ///< The renderer keeps it alive.
    bool minimised_ = false;
};

}  // namespace engine
