/*
 * Plays music and effects through SDL_mixer on a thread of its own, so that opening the card and
 * decoding files do not hold up the game. `makeMixerDevice` starts SDL's audio and gives a
 * `ThreadedMixer`, which queues each call as a job. Its thread opens a `Mixer` and runs the jobs
 * on it in order. When there is no sound to be had, a silent `AudioDevice` takes the same calls
 * instead.
 */
#include "engine/audio/MixerDevice.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;  // 23 ms
constexpr int kChannelsPerGroup = 16;
constexpr int kOrdinaryGroup = 0;
constexpr int kForegroundGroup = 1;
constexpr int kForever = -1;
// The lower bound also keeps the step in `decode` above zero; at 0.25 an effect takes four times
// its frames.
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

using Frame = Uint32;  // A left and a right 16-bit sample.

struct Release {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Moving keeps the buffer of `frames` in place, so `chunk` stays valid. Being declared last,
// `chunk` is freed before the samples that it points to.
struct Effect {
    std::vector<Frame> frames;
    std::unique_ptr<Mix_Chunk, Release> chunk;  // Plays `frames`; null if there are none.
};

Uint8 level(float share, float full) {
    return static_cast<Uint8>(std::clamp(share, 0.f, 1.f) * full);
}

void logFailure(const std::string& path) {
    log("cannot play {}: {}", path, Mix_GetError());
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA fills the terminal with complaints of its own.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Found by name at run time; where ALSA is not loaded, nothing is changed.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
    }
}

// Changes the pitch by skipping or repeating frames. At 2, a source of 1000 frames gives 500,
// taken from 0, 2, 4 and so on; at 0.5 it gives 2000, each frame twice.
Effect decode(const std::string& path, float pitch) {
    const std::unique_ptr<Mix_Chunk, Release> decoded(Mix_LoadWAV(path.c_str()));
    if (!decoded) {
        logFailure(path);
        return {};
    }
    // SDL_mixer converts to the format of the open device, which `Mixer::open` fixes at 16-bit
    // stereo, so four bytes make one frame.
    const std::span source(reinterpret_cast<Frame*>(decoded->abuf), decoded->alen / sizeof(Frame));
    Effect effect;
    const double step = pitch;
    // Rounding down keeps the last index inside the source: 10 frames at a step of 4 give 2, read
    // from 0 and 4.
    effect.frames.resize(static_cast<std::size_t>(source.size() / step));
    for (std::size_t i = 0; i < effect.frames.size(); ++i) {
        effect.frames[i] = source[static_cast<std::size_t>(i * step)];
    }
    if (effect.frames.empty()) return {};
    effect.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.frames.data()),
                                         effect.frames.size() * sizeof(Frame)));
    return effect;
}

/// The open sound card and what has been decoded for it. Its calls may take a while.
class Mixer : public AudioDevice {
public:
    static std::unique_ptr<AudioDevice> open() {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
            return std::make_unique<Mixer>();
        }
        log("no sound: {}", Mix_GetError());
        return std::make_unique<AudioDevice>();
    }

    Mixer() {
        Mix_AllocateChannels(2 * kChannelsPerGroup);
        // Channels 0 to 15 go to the ordinary group and 16 to 31 to the foreground one.
        for (int channel = 0; channel < 2 * kChannelsPerGroup; ++channel) {
            Mix_GroupChannel(channel, channel / kChannelsPerGroup);
        }
    }

    ~Mixer() override {
        // Freed by hand, because the members would otherwise outlast the mixer that has to release
        // them.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(const std::string& path, bool loop) override {
        // The same track is started again without being loaded again. A failed load leaves null,
        // so the next request tries once more.
        if (!music_ || path != musicPath_) music_.reset(Mix_LoadMUS(path.c_str()));
        musicPath_ = path;
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0) logFailure(path);
    }

    void stopMusic(bool releaseData) override {
        Mix_HaltMusic();
        if (releaseData) music_.reset();
    }

    bool isMusicPlaying() override { return Mix_PlayingMusic() != 0; }

    void playEffect(const std::string& path, const EffectOptions& options) override {
        Mix_Chunk* chunk = chunkFor(path, std::clamp(options.pitch, kLowestPitch, kHighestPitch));
        if (!chunk) return;
        const int channel = takeChannel(options.foreground ? kForegroundGroup : kOrdinaryGroup);
        // Set before the start, because a channel keeps the volume of its last effect.
        Mix_Volume(channel, level(options.gain, MIX_MAX_VOLUME));
        // The nearer side stays full and the other is lowered: a pan of 0.5 gives 127 on the left
        // and 255 on the right.
        Mix_SetPanning(channel, level(1 - options.pan, 255), level(1 + options.pan, 255));
        // Here the number counts extra repeats, while `Mix_PlayMusic` counts plays, so 0 here and
        // 1 there both mean once.
        Mix_PlayChannel(channel, chunk, options.loop ? kForever : 0);
    }

    void controlForegroundEffects(Command command) override {
        for (int i = 0; i < kChannelsPerGroup; ++i) {
            const int channel = kForegroundGroup * kChannelsPerGroup + i;
            switch (command) {
                case Command::Pause: Mix_Pause(channel); break;
                case Command::Resume: Mix_Resume(channel); break;
                case Command::End: Mix_HaltChannel(channel); break;
            }
        }
    }

private:
    // When all are busy, the oldest sound gives way.
    static int takeChannel(int group) {
        if (const int idle = Mix_GroupAvailable(group); idle >= 0) return idle;
        // The last busy channel may fall silent between the two calls. The answer is then -1, and
        // the first channel of the group is taken.
        const int oldest = std::max(Mix_GroupOldest(group), group * kChannelsPerGroup);
        Mix_HaltChannel(oldest);
        return oldest;
    }

    Mix_Chunk* chunkFor(const std::string& path, float pitch) {
        const auto [entry, isNew] = effects_.try_emplace({path, pitch});
        // A failed decode is kept as well, so a bad file is read and logged once for each pitch.
        if (isNew) entry->second = decode(path, pitch);
        return entry->second.chunk.get();
    }

    std::map<std::pair<std::string, float>, Effect> effects_;
    std::unique_ptr<Mix_Music, Release> music_;
    std::string musicPath_;
};

/// Hands every call, in order, to the thread that owns the mixer.
class ThreadedMixer : public AudioDevice {
public:
    ~ThreadedMixer() override {
        // The job in hand is finished and the waiting ones are dropped. The thread closes the
        // mixer as it ends, so it must be joined before SDL's audio is shut down.
        thread_.request_stop();
        thread_.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        post([=](AudioDevice& mixer) { mixer.playMusic(path, loop); });
    }

    void stopMusic(bool releaseData) override {
        post([=](AudioDevice& mixer) { mixer.stopMusic(releaseData); });
    }

    bool isMusicPlaying() override {
        // Shared, because a `std::function` must be copyable and a promise is not.
        const auto answer = std::make_shared<std::promise<bool>>();
        auto future = answer->get_future();
        post([=](AudioDevice& mixer) { answer->set_value(mixer.isMusicPlaying()); });
        // Waits for the jobs posted earlier too, so a track that is still loading delays the
        // answer.
        return future.get();
    }

    void playEffect(const std::string& path, const EffectOptions& options) override {
        post([=](AudioDevice& mixer) { mixer.playEffect(path, options); });
    }

    void controlForegroundEffects(Command command) override {
        post([=](AudioDevice& mixer) { mixer.controlForegroundEffects(command); });
    }

private:
    using Job = std::function<void(AudioDevice&)>;

    void post(Job job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        posted_.notify_one();
    }

    Job nextJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, stop, [this] { return !jobs_.empty(); });
        // A stop request also ends the wait; the empty job then ends the loop in `work`.
        if (stop.stop_requested()) return nullptr;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    void work(const std::stop_token& stop) {
        // Jobs posted while the card is being opened wait in the queue.
        auto mixer = Mixer::open();
        while (const Job job = nextJob(stop)) job(*mixer);
        mixer.reset();
        SDL_TLSCleanup();  // SDL does this by itself only for threads that it started.
    }

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Job> jobs_;
    // Declared last, so that the mutex, the condition and the queue exist before the thread uses
    // them.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace

std::unique_ptr<AudioDevice> makeMixerDevice() {
    hushAlsa();
    // SDL counts its subsystems without a lock, so this much must happen on the caller's thread.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::make_unique<ThreadedMixer>();
    log("no sound: {}", SDL_GetError());
    return std::make_unique<AudioDevice>();
}

}  // namespace engine
