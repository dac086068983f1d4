// The sound device. For use within the platform layer.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace standto {

// SDL_mixer holds its one lock for as long as it decodes, and every other call waits for that lock. So all
// orders are carried out in turn on a thread of their own, and none keeps the game waiting.
class Speaker {
public:
    using SoundId = std::uint64_t;

    // Nothing if there is no device. Channels are numbered from 1.
    static std::unique_ptr<Speaker> open(int channels);
    ~Speaker();

    void load(SoundId sound, std::string file);
    void unload(SoundId sound);
    void play(int channel, SoundId sound, int repeats);
    void stop(int channel);
    void setVolume(int channel, double volume);
    void setMasterVolume(double volume);
    void suspend();
    void resume();

    // Waits for every order given so far, and takes no more.
    void finish();

    // The files that have failed to decode since the last call.
    std::vector<std::string> takeFailures();

private:
    using Order = std::function<void()>;

    Speaker();
    void post(Order order);
    Order nextOrder();

    std::map<SoundId, Mix_Chunk*> samples_; // the worker's alone

    std::mutex mutex_; // guards the two lists
    std::condition_variable posted_;
    std::deque<Order> orders_;
    std::vector<std::string> failures_;

    std::thread worker_;
};

} // namespace standto
