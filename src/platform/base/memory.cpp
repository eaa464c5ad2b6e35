/*
 * Has glibc release free heap memory, with no extra padding kept.
 */
#include "platform/base/memory.h"

#include <malloc.h>

namespace tarnwick {

void ReclaimMemory() {
    malloc_trim(0);
}

}  // namespace tarnwick
