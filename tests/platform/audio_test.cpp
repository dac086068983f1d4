/*
 * Plays real sound files on numbered channels and checks when they end, who may use a channel, and
 * how volume and failure are handled. The fixture owns a platform whose advance() moves game time,
 * so ends and fades are reached without real waiting. Completions are counted through a shared
 * callback, and inspect reports the live sounds, the sounds started and the assets that failed.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/assets.h"
#include "platform/inspect.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/sound_length.h"
#include "scratch_folder.h"

namespace standto::audio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* shot = "rifleShot1.mp3";
constexpr const char* bugle = "trumpetCall.mp3";

class Audio : public testing::Test {
protected:
    static void useDevice(const char* driver) {
        // SDL reads this variable when audio is opened, so it has to be set before the mixer. An
        // unknown driver name makes the opening fail, which gives the case without a device.
        setenv("SDL_AUDIODRIVER", driver, 1);
        mixer::open(true);
    }

    // Declared before the platform, which is built from its path, and so destroyed after it.
    ScratchFolder folder;
    Platform platform{folder.path(), 1};
    const Millis shotLength = soundLength(assets::pathOf(shot)).value();
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(Audio, ASoundEndsOnGameTimeAndIsFreedWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "no such driver"}) {
        useDevice(driver);
        completions = 0;
        const Channel channel = play(load(shot), {.repeats = 1, .onComplete = count});
        // One repeat means two plays in all. A step before twice the length it still sounds, and
        // three steps later, two beyond the end, it has completed once.
        platform.advance(2 * shotLength - stepLength);
        EXPECT_TRUE(isPlaying(channel));
        EXPECT_EQ(inspect::live().sounds, 1);

        platform.advance(3 * stepLength);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(fileOn(channel), "");
        EXPECT_EQ(inspect::live().sounds, 0);
    }
}

TEST_F(Audio, AFreeChannelIsNeverOneThatIsReservedLoopingOrPaused) {
    reserve(1);
    play(load(shot), {.channel = 2, .repeats = forever});
    pause(play(load(shot), {.channel = 3}));
    platform.advance(10s);
    EXPECT_TRUE(isPlaying(2));
    EXPECT_FALSE(isPlaying(3));

    // Channel 1 is reserved, 2 loops and 3 is paused, so the search gives out 4 to 32. That makes
    // 29 sounds and, with those on 2 and 3, the 31 counted below; the play that found no channel
    // left no sound behind.
    for (Channel expected = 4; expected <= 32; ++expected) EXPECT_EQ(play(load(shot)), expected);
    EXPECT_EQ(play(load(shot)), noChannel);
    EXPECT_EQ(inspect::live().sounds, 31);
    stop(3);
    EXPECT_EQ(play(load(shot)), 3);
}

TEST_F(Audio, ASoundThatIsCutOffNeverCompletesAndACompletionMayPlayAgain) {
    play(load(bugle), {.channel = 20, .onComplete = count});
    // Takes the channel from the bugle, whose callback must then stay silent. Its own completion
    // starts a sound on the very channel that is just ending, which must survive the clean-up.
    play(load(shot), {.channel = 20, .onComplete = [] { play(load(bugle), {.channel = 20}); }});
    platform.advance(shotLength + 2 * stepLength);
    EXPECT_EQ(fileOn(20), bugle);
    platform.advance(10s);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(inspect::takeSoundsStarted(), ElementsAre(bugle, shot, bugle));
}

TEST_F(Audio, VolumesAndFadesBelongToTheChannel) {
    play(load(shot), {.channel = 12, .repeats = forever});
    fade(12, 0, 2000ms);
    platform.advance(1000ms);
    EXPECT_NEAR(volume(12), 0.5, 0.01);

    // The new fade starts from the level reached, 0.5, and not from full volume, so half of its
    // 500 ms gives 0.25.
    fade(12, 0, 500ms);
    platform.advance(250ms);
    EXPECT_NEAR(volume(12), 0.25, 0.02);
    platform.advance(300ms);
    EXPECT_EQ(volume(12), 0);
    EXPECT_TRUE(isPlaying(12));

    fade(12, 1, 1000ms);
    // Setting the volume ends the fade towards 1, and the next sound on the channel inherits 0.3.
    setVolume(12, 0.3);
    play(load(shot), {.channel = 12});
    platform.advance(5s);
    EXPECT_EQ(volume(12), 0.3);
}

TEST_F(Audio, AMissingOrDamagedSoundIsNamedOnceAndDoesNotPlay) {
    folder.write("words.mp3", "not a sound at all");
    // This file and the next have a proper beginning, but their length fields claim far more bytes
    // than follow.
    folder.write("cut.wav", "RIFF....WAVEfmt \xff\xff\xff\xff");
    folder.write("tag.mp3", "ID3...\x7f\x7f\x7f\x7f");
    const std::vector<std::string> files{"absent.mp3", folder.path() / "words.mp3", folder.path() / "cut.wav",
                                         folder.path() / "tag.mp3"};
    for (const std::string& file : files) {
        EXPECT_EQ(play(load(file)), noChannel);
        EXPECT_EQ(play(load(file), {.channel = 5}), noChannel);
    }
    EXPECT_EQ(inspect::missingAssets(), files);
}

TEST_F(Audio, EverySoundOfTheGameDecodesAndIsAsLongAsItsHeaderSays) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(assets::pathOf(""))) {
        const auto ending = entry.path().extension();
        if (ending == ".mp3" || ending == ".wav" || ending == ".aiff") files.push_back(entry);
    }
    ASSERT_FALSE(files.empty());

    useDevice("dummy");
    for (const auto& file : files) {
        Mix_Chunk* decoded = Mix_LoadWAV(file.c_str());
        ASSERT_NE(decoded, nullptr) << file;
        // 44.1 samples a millisecond at 4 bytes each, two channels of 16 bits, as the chunk has
        // been converted to the device's format. One second is thus 176,400 bytes.
        constexpr double bytesPerMillisecond = 44.1 * 4;
        EXPECT_NEAR(soundLength(file).value_or(0ms).count(), decoded->alen / bytesPerMillisecond, 1) << file;
        Mix_FreeChunk(decoded);
    }
    for (const auto& file : files) EXPECT_EQ(play(load(file.filename().string()), {.channel = 1}), 1) << file;
    mixer::close();
    EXPECT_THAT(inspect::missingAssets(), IsEmpty());
}

} // namespace
} // namespace standto::audio
