// The credits, which roll over the demo.
#pragma once

namespace standto {

void playCredits();

} // namespace standto
