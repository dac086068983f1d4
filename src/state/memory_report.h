// One line on the console about the memory in use.
#pragma once

namespace standto {

void checkMemory();

} // namespace standto
