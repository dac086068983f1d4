/*
 * Plays sounds through SDL_mixer from a single worker thread. Calls such as load, play and stop
 * wrap their work in a function and queue it under mutex_; the worker runs these functions in the
 * order they came, so a play posted after a load finds the decoding done. The mixer is touched
 * from the caller's thread only while opening, before the worker starts, and while closing, after
 * it has been joined.
 */
#include "platform/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <utility>

#include "platform/assets.h"

namespace standto {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024; // 23 ms, which outlasts the decoding of any effect
constexpr int allChannels = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<Speaker> Speaker::open(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // No change of format is allowed, so that loading a sound never has to resample it.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer counts channels from 0 and callers count from 1, so 8 channels take 9 here,
    // numbered 0 to 8.
    Mix_AllocateChannels(channels + 1);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    return std::unique_ptr<Speaker>(new Speaker);
}

// worker_ is the last member, so the queue and its mutex exist before the thread reads them. An
// empty function converts to false and ends the loop.
Speaker::Speaker()
    : worker_([this] {
          while (const Order order = nextOrder()) order();
      }) {}

Speaker::~Speaker() {
    finish();
    // Safe to read here only because the worker has been joined. The chunks must go before the
    // mixer is closed.
    for (const auto& [sound, chunk] : samples_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::load(SoundId sound, std::string file) {
    post([this, sound, file = std::move(file)] {
        if (Mix_Chunk* chunk = Mix_LoadWAV(assets::pathOf(file).c_str())) {
            samples_[sound] = chunk;
        } else {
            const std::scoped_lock lock(mutex_);
            failures_.push_back(file);
        }
    });
}

void Speaker::unload(SoundId sound) {
    post([this, sound] {
        if (const auto loaded = samples_.extract(sound)) Mix_FreeChunk(loaded.mapped());
    });
}

void Speaker::play(int channel, SoundId sound, int repeats) {
    post([this, channel, sound, repeats] {
        // A sound that failed to load has no entry, and operator[] alone would add a null one.
        if (samples_.contains(sound)) Mix_PlayChannel(channel, samples_[sound], repeats);
    });
}

void Speaker::stop(int channel) {
    post([channel] { Mix_HaltChannel(channel); });
}

void Speaker::setVolume(int channel, double volume) {
    post([channel, volume] { Mix_Volume(channel, mixerVolume(volume)); });
}

void Speaker::setMasterVolume(double volume) {
    post([volume] { Mix_MasterVolume(mixerVolume(volume)); });
}

void Speaker::suspend() {
    post([] { Mix_Pause(allChannels); });
}

void Speaker::resume() {
    post([] { Mix_Resume(allChannels); });
}

void Speaker::finish() {
    if (!worker_.joinable()) return;
    // The empty order queues behind the rest, so those still run first. A second call, such as the
    // destructor's, finds nothing to join.
    post(nullptr);
    worker_.join();
}

std::vector<std::string> Speaker::takeFailures() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failures_, {});
}

void Speaker::post(Order order) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    posted_.notify_one();
}

Speaker::Order Speaker::nextOrder() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !orders_.empty(); });
    // The order is taken out under the lock but run after it is released, so a slow decode does
    // not hold up post.
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
}

} // namespace standto
