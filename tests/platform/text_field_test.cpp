/*
 * Types on the on-screen keyboard by finding a drawn word and tapping its middle, then checks what
 * the field hands to onOk, which the fixture's log records.
 */
#include "platform/text_field.h"

#include "platform/stage_test.h"

namespace standto {
namespace {

using testing::ElementsAre;

class TextFields : public StageTest {
protected:
    void tapWords(std::initializer_list<std::string> labels) {
        for (const std::string& label : labels) {
            // The texts are read again for each label because a tap can change the keys: after "A"
            // the next one sought is a small "b".
            const std::vector<inspect::Drawn> texts = inspect::texts();
            const auto found = std::ranges::find(texts, label, &inspect::Drawn::name);
            ASSERT_NE(found, texts.end()) << label;
            tap(found->bounds.centre());
        }
    }

    Object field = textField({.at = {568, 224},
                              .width = 568,
                              .caption = "Name",
                              .quitCaption = "Tap to finish",
                              .allowedCharacters = "ABab1!",
                              .textColour = black,
                              .keyboardHeight = 320,
                              .onOk = [this](const std::string& entry) { log.push_back(entry); }});
};

TEST_F(TextFields, KeysTypeWhatIsAllowedAndNothingBeneathThemIsTapped) {
    rectangle(screenCentre, contentSize).onTap(note("beneath")).toBack();
    // The keys "z" and "?" are drawn but not among the allowed characters, and Delete takes back
    // the 1, which leaves "AbB!".
    tapWords({"Name", "A", "b", "z", "?", "Shift", "B", "1", "Delete", "!", "OK"});
    EXPECT_THAT(log, ElementsAre("AbB!"));
    EXPECT_EQ(inspect::texts().size(), 1);
}

TEST_F(TextFields, AnEntryMayBeEmptyIsLimitedAndEndsOnATapOutside) {
    tapWords({"Name", "Delete", "Tap to finish", "Name"});
    // Fifteen taps, of which the field keeps twelve characters.
    for (int i = 0; i < 15; ++i) tapWords({"1"});
    tap({20, 20});
    EXPECT_THAT(log, ElementsAre("", std::string(12, '1')));

    tap({568, 224});
    // The field is removed while it is open for typing, so its keyboard has to go with it.
    field.remove();
    EXPECT_EQ(inspect::live(), inspect::Live{});
}

} // namespace
} // namespace standto
