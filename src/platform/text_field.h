// A one-line text field that is filled in from an on-screen keyboard.
#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

namespace standto {

struct TextFieldSetup {
    Vec2 at;
    double width = 0;
    std::string caption;     // shown while the field is empty
    std::string quitCaption; // shown while the keyboard is up; a tap outside it then counts as OK
    std::string allowedCharacters;
    Colour textColour;
    double keyboardHeight = 0;
    std::function<void(const std::string& entry)> onOk; // the keyboard has closed; the entry may be empty
};

// A press on the field opens the keyboard. Removing the returned group removes both.
Object textField(TextFieldSetup setup);

} // namespace standto
