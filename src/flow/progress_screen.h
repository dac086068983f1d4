// The grade of a won level, and the campaign's road with a marker for each of the thirty.
#pragma once

namespace standto {

void progressScreen();

} // namespace standto
