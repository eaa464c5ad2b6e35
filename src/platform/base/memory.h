#pragma once

namespace tarnwick {

/// Gives the memory that the game has freed back to the system, where the allocator would
/// otherwise keep it for later.
void ReclaimMemory();

}  // namespace tarnwick
