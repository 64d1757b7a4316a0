// Preloaded into a program, it tells when the first frame has been presented. So the game is timed
// as it is shipped, and by the same means as its floor.

#include <cstdio>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

// NOLINTNEXTLINE(readability-identifier-naming): it stands in for SDL's.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool first = true;
    present(renderer);
    if (std::exchange(first, false)) dprintf(STDOUT_FILENO, "presented by %d\n", getpid());
}
