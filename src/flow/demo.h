// The battle that plays itself behind the credits. Nobody in it is hurt but the zombies.
#pragma once

namespace standto {

void loadDemo();

} // namespace standto
