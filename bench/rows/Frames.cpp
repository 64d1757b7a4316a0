/*
 * Measures what the game adds to plain SDL: the time of a busy frame, and the processor use of a
 * screen where nothing moves. For the first, the game deals cards in this process, and each of its
 * frames alternates with a bare redraw of the same quads. For the second, the real program runs as
 * another process, while the floor is a loop here that redraws the last busy frame. So the busy
 * frame must be measured first, and its window must stay open.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "kit/Game.h"
#include "kit/Tourist.h"
#include "kit/WindowProgram.h"
#include "rows/Rows.h"
#include "state/Session.h"
#include "support/TempFolder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using drive::Driver;
using engine::director;

constexpr int kCards = 18;
constexpr int kTimedFrames = 31;
constexpr int kDeals = 5;
constexpr int kIdleRounds = 3;

/// The frame on show, worked out beforehand so that only SDL's part is left to do. It borrows the
/// game's window and textures.
class BareFrame {
public:
    explicit BareFrame(SDL_Renderer* renderer) : renderer_(renderer) {
        int height = 0;
        SDL_GetRendererOutputSize(renderer, nullptr, &height);
        const float top = engine::visibleRect().top();
        for (const engine::Quad& quad : list_) {
            // The game measures upwards from the bottom, SDL downwards from the top. With `top`
            // 1136, a quad whose top edge is at 1100 starts 36 below the upper edge, which is
            // pixel 72 in an output 2272 high.
            const engine::Rect flipped{{quad.target.left(), top - quad.target.top()},
                                       quad.target.size};
            calls_.push_back({director().view()->renderer().handleOf(quad),
                              pixels(flipped, static_cast<float>(height) / top), quad.rotation,
                              quad.color});
        }
    }

    std::size_t quads() const { return calls_.size(); }

    void present() const {
        SDL_RenderClear(renderer_);
        for (const auto& [texture, target, rotation, color] : calls_) {
            // A quad without a texture is a plain filled rectangle, which takes its colour from
            // the renderer.
            if (texture) {
                // Colour and alpha stay set on a texture, and quads may share one, so they are set
                // before each copy.
                SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(texture, color.a);
                SDL_RenderCopyEx(renderer_, texture, nullptr, &target, rotation, nullptr,
                                 SDL_FLIP_NONE);
            } else {
                SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(renderer_, &target);
            }
        }
        SDL_RenderPresent(renderer_);
    }

    void loopForOneSecond() const {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= 60; ++frame) {
            SDL_PumpEvents();
            present();
            // Waits for a time counted from the start, not from the last frame, so delays do not
            // add up: frame 1 ends at 16,666 microseconds, frame 60 at one second.
            std::this_thread::sleep_until(start + frame * 1'000'000us / 60);
        }
    }

private:
    // The order of the fields matters: the constructor fills them and present() unpacks them by
    // position.
    struct Call {
        SDL_Texture* texture;
        SDL_Rect target;
        double rotation;
        engine::Color color;
    };

    static SDL_Rect pixels(const engine::Rect& rect, float zoom) {
        const auto whole = [zoom](float value) {
            return static_cast<int>(std::lround(value * zoom));
        };
        return {whole(rect.origin.x), whole(rect.origin.y), whole(rect.size.width),
                whole(rect.size.height)};
    }

    SDL_Renderer* renderer_;
    // Set before the body of the constructor runs, which goes through it.
    engine::DrawList list_ = director().drawList();
    std::vector<Call> calls_;
};

SDL_Renderer* gamesRenderer() {
    constexpr Uint32 kMostWindows = 16;  // SDL opens a few of its own to try the drivers.
    for (Uint32 id = 1; id <= kMostWindows; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetRenderer(window);
    throw std::runtime_error("the game has no window");
}

// A card counts once its centre is inside the visible area, so one that is just coming in may
// still be moving.
long cardsInSight(const Driver& driver) {
    return std::ranges::count_if(driver.shown(), [](const drive::Shown& one) {
        return one.content.starts_with("card") && engine::visibleRect().contains(one.centre);
    });
}

// Leaves the last cards of the largest deal on their way.
void dealLargestSet(Driver& driver) {
    auto& rounds = tavicard::Session::getInstance().runningCountGameScheme.innerGames;
    // A single round of 18 cards replaces the whole scheme before the scene is opened.
    rounds = {{.showCount = true, .cardsPerRound = kCards}};
    driver.open("RunningCountScene");
    Tourist(driver).press({"deal_button"});
    for (int frames = 0; cardsInSight(driver) < kCards; ++frames) {
        // Gives up after 3600 frames, so that a deal which never shows all cards does not hang the
        // benchmark.
        if (frames == 60 * 60) throw std::runtime_error("the deal was not of the largest set");
        driver.wait(Driver::kFrameSeconds);
    }
    // This drawing is not timed, so that what the last cards need loaded does not count in the
    // first sample.
    director().draw();
}

Row busyFrame(Driver& driver) {
    SDL_Renderer* renderer = gamesRenderer();
    const Work gameFrame = [&driver] {
        SDL_PumpEvents();
        driver.runFrames(Driver::kFrameSeconds);
        // draw() answers false when there was nothing new to draw. Such a frame would be far too
        // cheap, so the cards must keep moving through all 31 timed frames.
        if (!director().draw()) throw std::runtime_error("the cards have come to rest");
    };
    const auto bareFrame = [renderer] {
        // Built outside the timed part. It takes over the frame that the game has just drawn, so
        // both sides of a pair show the same quads.
        const BareFrame frame(renderer);
        return secondsFor([&frame] {
            SDL_PumpEvents();
            frame.present();
        });
    };
    Samples subjects;
    Samples floors;
    for (int deal = 0; deal < kDeals; ++deal) {
        dealLargestSet(driver);
        // The cards move only for a short while, so each deal gives one pair of medians, and the
        // row shows the median over five deals.
        const auto [subject, floor] = mediansInTurn(
            kTimedFrames, [&] { return secondsFor(gameFrame); }, bareFrame);
        subjects.push_back(subject);
        floors.push_back(floor);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return {"a frame of 18 cards",
            "bare SDL, same quads",
            {median(subjects), median(floors)},
            kMilliseconds,
            {.times = 1.2},
            fmt::format("{} quads, drawn by SDL's \"{}\" renderer on {}",
                        BareFrame(renderer).quads(), info.name, SDL_GetCurrentVideoDriver())};
}

// The language popup of a first run is still; the main menu has a cat.
Row stillScreen(const BareFrame& busy) {
    const support::TempFolder folder;
    const auto game = WindowProgram::game(folder.path());
    // Lets the work of the launch die down, since the constructor returns at the first frame.
    std::this_thread::sleep_for(2s);
    const Pair shares = mediansInTurn(
        kIdleRounds,
        [&] { return coreShareDuring(game.id(), [] { std::this_thread::sleep_for(1s); }); },
        [&] { return coreShareDuring(getpid(), [&] { busy.loopForOneSecond(); }); });
    return {"CPU on a still screen",
            "that loop at 60 Hz",
            shares,
            kPercentOfCore,
            {.times = 0.1},
            "of one core; the whole program, with its music"};
}

}  // namespace

Rows measureFrames() {
    const support::TempFolder folder;
    // Without this the window would open on the first run instead of the menu.
    passFirstRun(folder.path());
    Driver driver(inWindow(folder.path()));
    const Row busy = busyFrame(driver);
    // The floor counts all threads of this process, so sound playing here would raise it. The busy
    // frame has been measured by now, with sound.
    engine::audio().setDevice(std::make_unique<engine::AudioDevice>());  // The floor is silent.
    return {busy, stillScreen(BareFrame(gamesRenderer()))};
}

}  // namespace bench
