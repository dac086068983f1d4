/*
 * Writes one line to std::clog with the heap in units of 1024 bytes and textures in units of
 * 1048576.
 */
#include "state/memory_report.h"

#include <cstdio>
#include <iostream>

#include "platform/memory.h"

namespace standto {

void checkMemory() {
    char line[96];
    std::snprintf(line, sizeof line, "MEMORY = %.3f KB\tTEXTURE MEMORY= %.14g\n", heapInUse() / 1024.0,
                  textureMemoryInUse() / 1048576.0);
    std::clog << line;
}

} // namespace standto
