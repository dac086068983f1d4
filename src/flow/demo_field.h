// The squad and the defences of the demo.
#pragma once

namespace standto {

void setUpDemoField();

} // namespace standto
