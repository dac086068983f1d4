// The channels are kept here, on game time. The speaker only hears of what has been decided, so the game is
// the same with or without one.
#include "platform/audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "platform/assets.h"
#include "platform/mixer.h"
#include "platform/sound_length.h"
#include "platform/speaker.h"

namespace standto::audio {
namespace {

constexpr Channel lastChannel = 32;

// A plain pointer and plain counts, since the game may hold sounds until after everything else is gone.
Speaker* speaker = nullptr;
// Not reset by close, so an id is not given out twice in a run.
Speaker::SoundId soundsEverLoaded = 0;
int soundsAlive = 0;

} // namespace

// Ties the speaker's copy of a sound to the life of this object: loaded under its id at birth,
// unloaded at death. It cannot be copied, since two objects with one id would unload it twice.
struct SoundData {
    SoundData(std::string_view fileName, Millis onePass) : file(fileName), length(onePass) {
        ++soundsAlive;
        if (speaker) speaker->load(id, file);
    }

    ~SoundData() {
        --soundsAlive;
        if (speaker) speaker->unload(id);
    }

    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    Speaker::SoundId id = ++soundsEverLoaded;
    std::string file;
    Millis length;
};

namespace {

struct Playback {
    Sound sound;
    Millis end{};
    std::function<void()> onComplete;
    bool paused = false;
};

struct Fade {
    double from = 0;
    double to = 0;
    Millis start{};
    Millis time{};
};

struct ChannelState {
    std::optional<Playback> playback;
    std::optional<Fade> fade;
    double volume = 1;
    bool reserved = false;
};

// Everything that close puts back to its first state in one assignment. The plain speaker pointer
// stays outside, because sounds may outlive the desk.
struct Desk {
    std::unique_ptr<Speaker> device;
    std::array<ChannelState, lastChannel> channels;
    double masterVolume = 1;
    bool keepsLog = false;
    std::vector<std::string> started;
};

Desk desk;

// Channel 1 is element 0 and channel 32 is element 31. Any other number, noChannel included, gives
// null, which is how the public functions come to ignore it.
ChannelState* find(Channel channel) {
    return channel >= 1 && channel <= lastChannel ? &desk.channels[channel - 1] : nullptr;
}

Playback* playbackOn(Channel channel) {
    ChannelState* state = find(channel);
    return state && state->playback ? &*state->playback : nullptr;
}

// Takes the lowest number that is neither taken nor reserved. A paused channel still counts as
// taken.
Channel freeChannel() {
    for (Channel channel = 1; channel <= lastChannel; ++channel) {
        if (!playbackOn(channel) && !find(channel)->reserved) return channel;
    }
    return noChannel;
}

// Effects are loaded for every play, dozens of times a second, and assets do not change.
std::optional<Millis> lengthOf(std::string_view file) {
    // Failures are remembered as well, so a file that could not be measured is not opened again at
    // every load.
    static std::map<std::string, std::optional<Millis>, std::less<>> lengths;
    auto known = lengths.find(file);
    if (known == lengths.end()) known = lengths.emplace(file, soundLength(assets::pathOf(file))).first;
    return known->second;
}

// A step's length is not exact in binary, so a moment that falls on a step may lie a hair after it.
bool hasCome(Millis moment) {
    return now() + 1us >= moment;
}

// The channel must be a valid one, since find is not checked here; both callers have made sure of
// it.
void applyVolume(Channel channel, double level) {
    find(channel)->volume = std::clamp(level, 0.0, 1.0);
    if (speaker) speaker->setVolume(channel, volume(channel));
}

void advanceFade(Channel channel) {
    if (!find(channel)->fade) return;
    const auto [from, to, start, time] = *find(channel)->fade;
    // Tested before the division below, so a fade of no length goes straight to its target instead
    // of dividing by zero. Ending through setVolume lands on the exact level and clears the fade.
    if (hasCome(start + time)) {
        setVolume(channel, to);
    } else {
        // A fade from 1 to 0 over 2000 ms stands at 0.75 after 500 ms.
        applyVolume(channel, std::lerp(from, to, (now() - start) / time));
    }
}

void endIfOver(Channel channel) {
    if (!isPlaying(channel) || !hasCome(playbackOn(channel)->end)) return;
    // The callback is taken out and the channel freed before it is called, so it may start a new
    // sound on this same channel without that being wiped afterwards.
    const auto onComplete = std::move(playbackOn(channel)->onComplete);
    find(channel)->playback.reset();
    if (onComplete) onComplete();
}

void reportFailures() {
    for (const std::string& file : speaker->takeFailures()) assets::reportMissing(file);
}

} // namespace

Sound load(std::string_view file) {
    if (const std::optional<Millis> length = lengthOf(file)) {
        return std::make_shared<SoundData>(file, *length);
    }
    assets::reportMissing(file);
    return nullptr;
}

Channel play(const Sound& sound, Play how) {
    const Channel channel = how.channel == noChannel ? freeChannel() : how.channel;
    // Comes before the check of the sound, so playing a null sound on a named channel still
    // silences what was there. If no channel was free, this does nothing and the next line gives
    // up.
    stop(channel);
    if (!sound || !find(channel)) return noChannel;

    // A sound of 3 s with 2 repeats ends 9 s from now. An endless one gets a moment that never
    // comes, so step does not end it.
    const Millis end = how.repeats == forever ? Millis::max() : now() + sound->length * (how.repeats + 1);
    find(channel)->playback = Playback{sound, end, std::move(how.onComplete)};
    if (speaker) speaker->play(channel, sound->id, how.repeats);
    if (desk.keepsLog) desk.started.push_back(sound->file);
    return channel;
}

void reserve(Channel channel) {
    if (ChannelState* state = find(channel)) state->reserved = true;
}

// The playback is dropped without calling its onComplete, which is kept for sounds that reach
// their end.
void stop(Channel channel) {
    if (!playbackOn(channel)) return;
    if (speaker) speaker->stop(channel);
    find(channel)->playback.reset();
}

void pause(Channel channel) {
    if (!playbackOn(channel)) return;
    if (speaker) speaker->stop(channel); // nothing ever resumes a channel
    playbackOn(channel)->paused = true;
}

bool isPlaying(Channel channel) {
    const Playback* playback = playbackOn(channel);
    return playback && !playback->paused;
}

std::string fileOn(Channel channel) {
    const Playback* playback = playbackOn(channel);
    return playback ? playback->sound->file : "";
}

void setVolume(Channel channel, double level) {
    if (!find(channel)) return;
    find(channel)->fade.reset();
    applyVolume(channel, level);
}

// Starts from the level the channel has now, so a fade that replaces another goes on from there
// without a jump.
void fade(Channel channel, double level, Millis time) {
    if (ChannelState* state = find(channel)) state->fade = Fade{state->volume, level, now(), time};
}

double volume(Channel channel) {
    const ChannelState* state = find(channel);
    return state ? state->volume : 0;
}

void setMasterVolume(double level) {
    desk.masterVolume = std::clamp(level, 0.0, 1.0);
    if (speaker) speaker->setMasterVolume(desk.masterVolume);
}

double masterVolume() {
    return desk.masterVolume;
}

} // namespace standto::audio

namespace standto::mixer {

using namespace audio;

// If the device cannot be opened, speaker stays null and the channels run on game time alone.
void open(bool withDevice) {
    close();
    desk.keepsLog = !withDevice; // only tools and tests ever collect it
    if (!withDevice) return;
    desk.device = Speaker::open(lastChannel);
    speaker = desk.device.get();
    if (!speaker) std::clog << "No sound device; playing in silence.\n";
}

void close() {
    if (speaker) {
        speaker->finish();
        reportFailures();
    }
    // Must be cleared before the desk is. Resetting the desk destroys the device and then lets go
    // of the sounds on its channels, whose destructors would otherwise call a speaker that is
    // gone.
    speaker = nullptr;
    desk = Desk();
}

// Has to be called regularly, since fades move and sounds end only here. The fade goes first, so
// an onComplete finds its channel's volume up to date.
void step() {
    for (Channel channel = 1; channel <= lastChannel; ++channel) {
        advanceFade(channel);
        endIfOver(channel);
    }
    if (speaker) reportFailures();
}

void suspend() {
    if (speaker) speaker->suspend();
}

void resume() {
    if (speaker) speaker->resume();
}

int liveSounds() {
    return soundsAlive;
}

std::vector<std::string> takeSoundsStarted() {
    // Empties the log as it hands it over, so each call gives only what has started since the one
    // before.
    return std::exchange(desk.started, {});
}

} // namespace standto::mixer
