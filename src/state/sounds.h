// Sound effects, the three loops that always play, and the noise of battle.
#pragma once

#include <string_view>

#include "platform/audio.h"
#include "state/words.h"

namespace standto {

inline constexpr audio::Channel battleNoiseChannel = 12;
inline constexpr double soundOnVolume = 0.5;

// The volumes of the three loops. Every screen sets its own.
struct LoopVolumes {
    double music = 0;
    double ambience = 0;
    double introAmbience = 0;
};

inline constexpr LoopVolumes planningVolumes{0.4, 0.2, 0.2};

// Loads the long-lived sounds and starts the three loops.
void startSounds();

void playAudioFile(std::string_view file);

// Cuts off what the channel was playing. The channel keeps the volume.
void playAudioFileSpecificVolume(std::string_view file, audio::Channel channel, double volume);

void setLoopVolumes(LoopVolumes volumes);
void restartMusic();
void switchAmbience(TimeOfDay mood);

// Starts the loop, at this volume, unless it is playing already.
void startBattleNoise(double volume);
void fadeBattleNoise(double volume, Millis time);

} // namespace standto
