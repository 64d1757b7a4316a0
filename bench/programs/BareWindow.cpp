// The least that a program can do to show a window like the game's: the floor of launch and memory.

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          640, 1136, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
    SDL_Quit();
}
