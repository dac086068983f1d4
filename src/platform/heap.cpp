#include <malloc.h>

#include "platform/memory.h"

namespace standto {

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd; // small blocks, and large ones that are mapped on their own
}

} // namespace standto
