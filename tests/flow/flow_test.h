// The game's fixture, with the ways from one screen to the next.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "flow/saving.h"
#include "game_test.h"
#include "state/hud.h"
#include "state/sounds.h"

namespace standto {

inline constexpr const char* exitPicture = "informationPanelExitButton.png";
inline constexpr const char* menuPicture = "SplashScreen-default.png";
inline constexpr const char* loadPicture = "LOADGAMESCREEN-IPHONE.png";

// The buttons of the settings panel.
inline constexpr Vec2 saveSetting{348, 240};
inline constexpr Vec2 loadSetting{348, 340};
inline constexpr Vec2 soundSetting{348, 440};
inline constexpr Vec2 quitSetting{703, 240};
inline constexpr Vec2 debugSetting{703, 340};

inline std::vector<double> loopVolumes() {
    return {audio::volume(game.musicChannel), audio::volume(game.ambientChannel),
            audio::volume(game.introAmbientChannel)};
}

inline auto areAt(double music, double ambience, double introAmbience) {
    return testing::Pointwise(testing::DoubleNear(0.01), std::vector{music, ambience, introAmbience});
}

// The topmost picture whose name begins so, or nothing.
inline std::string pictureNamed(std::string_view stem) {
    std::string found;
    for (const auto& drawn : inspect::images()) {
        if (drawn.name.starts_with(stem)) found = drawn.name;
    }
    return found;
}

// The texts that stand on the same screen as the picture, in the order in which they were made.
inline std::vector<std::string> textsBeside(std::string_view picture) {
    std::vector<std::string> words;
    for (const auto& drawn : inspect::texts()) {
        if (drawn.object.parent() == shownImage(picture).parent()) words.push_back(drawn.name);
    }
    return words;
}

inline bool liesWithin(Bounds inner, Bounds outer = {0, 0, contentWidth, contentHeight}) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// All that a save holds, in a form that can be compared and printed.
inline std::string contentsOf(const SaveSet& set) {
    using enum SaveFile;
    std::string contents;
    for (SaveFile file : {header, debris, goals, units, barricades, obstacles, grades}) {
        contents += encode(file, set).dump() + '\n';
    }
    return contents;
}

class FlowTest : public GameTest {
protected:
    void chooseSetting(Vec2 button) {
        play.tap(settingsSpot);
        play.tap(button);
    }

    void tapExit() { tapImage(exitPicture); }

    // Taps through whatever opens the level.
    void tapOnToPlanning() {
        for (int taps = 0; taps < 8 && !inSession(PlaySession::planning); ++taps) play.tap({900, 325});
        ASSERT_EQ(game.playSession, PlaySession::planning);
    }

    // From the planning stage to the scoring screen, with its buttons at rest.
    void winAttack(int kills = 0) {
        if (game.unit.count() == 0) placeSoldier({1700, 1500});
        fightAlone();
        game.totalZombies = game.zombiesKilled = kills;
        play.wait(1500ms + 6000ms + 2000ms);
    }

    // From the scoring screen to the summary, counting only the experience.
    void leaveScoring() {
        tapImage("scoreButtonExperience.png");
        play.wait(3500ms);
        tapExit();
    }

    // From a planning stage with no squad to the moment when the defeat scene opens.
    void loseAttack() {
        fightAlone();
        play.wait(1500ms + 3000ms);
    }

    void openKeyboard() { play.tap({screenCentre.x, 0.35 * contentHeight}); }

    void pressKey(std::string_view label) {
        Object key;
        for (const auto& drawn : inspect::texts()) {
            if (drawn.name == label) key = drawn.object;
        }
        ASSERT_TRUE(key.exists()) << "no key is marked " << label;
        play.tap(key.contentBounds().centre());
    }

    // From the summary of a finished game to the leaderboard.
    void signWithNoName() {
        tapExit();
        openKeyboard();
        pressKey("OK");
        tapExit();
    }

    // From the summary of a lost game.
    void goBackToMenu() {
        signWithNoName();
        tapExit();
        tapExit();
    }

    Table fileTable(std::string_view name) const { return Table::parse(folder.read(name)); }

    std::map<std::string, std::string> allFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            files[name] = folder.read(name);
        }
        return files;
    }
};

} // namespace standto
