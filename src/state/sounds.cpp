/*
 * Loads the long-lived sounds into game and keeps the looping ones on channels of their own, while
 * short effects are loaded as they are asked for. startSounds must run first: it sets the channel
 * numbers and the sounds that the other functions read.
 */
#include "state/sounds.h"

#include "state/game_state.h"

namespace standto {
namespace {

void loop(const audio::Sound& sound, audio::Channel channel) {
    audio::play(sound, {.channel = channel, .repeats = audio::forever});
}

} // namespace

void startSounds() {
    game.battleSound = audio::load("battleSound.mp3");
    game.ambientMusic1 = audio::load("ambientMusic1.mp3");
    game.ambientDay = audio::load("ambientDay.mp3");
    game.ambientDusk = audio::load("ambientDusk.mp3");
    game.ambientNight = audio::load("ambientNight.mp3");
    game.ambientDawn = audio::load("ambientDawn.mp3");
    game.introAmbient = audio::load("INTRO-AMBIENT.mp3");
    game.loseMusic = audio::load("loseMusic.mp3");
    game.lastManStandingMusic = audio::load("LastManStandingMusic.mp3");

    // These channels are often turned right down, so no effect may land on them.
    game.musicChannel = 1;
    game.ambientChannel = 2;
    game.introAmbientChannel = 3;
    for (auto channel :
         {game.musicChannel, game.ambientChannel, game.introAmbientChannel, battleNoiseChannel}) {
        audio::reserve(channel);
    }

    audio::setMasterVolume(soundOnVolume);
    // Set before the loops start, so that none begins at another volume.
    setLoopVolumes({0.6, 0.6, 0.6});
    restartMusic();
    switchAmbience(TimeOfDay::day);
    loop(game.introAmbient, game.introAmbientChannel);
}

void playAudioFile(std::string_view file) {
    // Names no channel, so the choice is left to the platform; the reservations in startSounds
    // keep it off the loops.
    audio::play(audio::load(file));
}

void playAudioFileSpecificVolume(std::string_view file, audio::Channel channel, double volume) {
    audio::stop(channel);
    audio::setVolume(channel, volume);
    audio::play(audio::load(file), {.channel = channel});
}

void setLoopVolumes(LoopVolumes volumes) {
    audio::setVolume(game.musicChannel, volumes.music);
    audio::setVolume(game.ambientChannel, volumes.ambience);
    audio::setVolume(game.introAmbientChannel, volumes.introAmbience);
}

void restartMusic() {
    loop(game.ambientMusic1, game.musicChannel);
}

void switchAmbience(TimeOfDay mood) {
    // Must stay in the order of TimeOfDay's values, which index it.
    const std::array loops{game.ambientDay, game.ambientDusk, game.ambientNight, game.ambientDawn};
    loop(loops[indexOf(mood)], game.ambientChannel);
}

void startBattleNoise(double volume) {
    // A loop that is running keeps its present volume, even if it has been faded down;
    // fadeBattleNoise is the way to change it then.
    if (audio::isPlaying(battleNoiseChannel)) return;
    audio::setVolume(battleNoiseChannel, volume);
    loop(game.battleSound, battleNoiseChannel);
}

void fadeBattleNoise(double volume, Millis time) {
    audio::fade(battleNoiseChannel, volume, time);
}

} // namespace standto
