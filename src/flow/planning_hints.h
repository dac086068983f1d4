// What a planning stage has to say as it opens: the tutorial offer, the early hints, a new well.
#pragma once

namespace standto {

// Closing it unanswered counts as no.
void offerTutorial();

void showLevelHint();
void pointOutNewWell();

} // namespace standto
