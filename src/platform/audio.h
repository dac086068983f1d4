// Sound on 32 numbered channels. Endings and fades follow game time, with or without a sound device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace standto::audio {

struct SoundData;
using Sound = std::shared_ptr<const SoundData>; // freed when its last holder and its last play let go

using Channel = int; // 1 to 32
inline constexpr Channel noChannel = 0;
inline constexpr int forever = -1;

struct Play {
    Channel channel = noChannel;        // none named: a free one that is not reserved; a named one is cut off
    int repeats = 0;                    // passes after the first, or `forever`
    std::function<void()> onComplete{}; // when it has played to its end
};

// A missing or undecodable file gives a sound that does not play.
Sound load(std::string_view file);

// Gives the channel that it plays on, or `noChannel` if it does not play.
Channel play(const Sound& sound, Play how = {});

// Keeps a channel from being picked as a free one.
void reserve(Channel channel);

void stop(Channel channel);
void pause(Channel channel); // it stays taken until it is stopped
bool isPlaying(Channel channel);
std::string fileOn(Channel channel); // empty if the channel is free

// Volumes run from 0 to 1. A channel keeps its own, 1 at first, from one sound to the next.
void setVolume(Channel channel, double volume);         // ends a fade
void fade(Channel channel, double volume, Millis time); // replaces a fade; the sound plays on, even at 0
double volume(Channel channel);
void setMasterVolume(double volume);
double masterVolume();

} // namespace standto::audio
