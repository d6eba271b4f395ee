#pragma once
// Memory for the cells of catalog models. A large catalog has millions of
// cells of one size: taken from blocks cut in a row out of big slabs, each
// costs a few instructions instead of a malloc call, and no malloc header.
// Freed cells are kept for the next ones, whichever thread frees or makes
// them (models are built on loader threads and freed on a freeing thread);
// the slabs stay with the program. Other sizes go to the usual allocator,
// as does everything under the address sanitizer, which must see each block.
#include <cstddef>

namespace cell_memory {

// The size served from the slabs.
inline constexpr std::size_t pooled_size = 40;

void* allocate(std::size_t size);
// size: the one given to allocate.
void release(void* block, std::size_t size) noexcept;

// Freed blocks of pooled_size that any thread may take (those of ended
// threads and the surplus of freeing ones); always 0 under the sanitizer.
std::size_t kept_blocks();

}  // namespace cell_memory
