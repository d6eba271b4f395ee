#include "catalog/cell_memory.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_CELLS_FROM_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_CELLS_FROM_MALLOC 1
#endif
#endif

namespace cell_memory {

#ifdef QUILLON_CELLS_FROM_MALLOC

void* allocate(std::size_t size)
{
    return ::operator new(size);
}

void release(void* block, std::size_t) noexcept
{
    ::operator delete(block);
}

std::size_t give_back_free_slabs()
{
    return 0;
}

std::size_t kept_blocks()
{
    return 0;
}

#else

namespace {

struct FreeBlock {
    FreeBlock* next;
};
static_assert(sizeof(FreeBlock) <= pooled_size, "a free block holds its link");

constexpr std::size_t slab_blocks = 16384;  // 640 KiB a slab
// A thread keeps at most twice this many freed blocks; more go to the others.
constexpr std::size_t batch = 4096;

constexpr std::size_t slab_bytes = slab_blocks * pooled_size;

// Blocks every thread may take, in one list.
struct Shared {
    std::mutex mutex;
    FreeBlock* first = nullptr;
    std::size_t count = 0;
    std::vector<char*> slabs;
    // The size of the list at the last giving back, which is not tried again before it grew by a slab.
    std::size_t count_at_last_give_back = 0;

    void give(FreeBlock* first_given, FreeBlock* last_given, std::size_t given)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        last_given->next = first;
        first = first_given;
        count += given;
    }
};

Shared& shared()
{
    // Never destroyed: cells may be freed by the destructors of other statics.
    static Shared* const made = new Shared;
    return *made;
}

// What one thread holds: its freed blocks and the rest of its slab.
struct Local {
    FreeBlock* first = nullptr;
    std::size_t count = 0;
    char* next = nullptr;
    char* end = nullptr;
    bool gone = false;  // the thread is ending: its blocks went to the others

    // Hands the freed blocks to the others.
    void give_freed()
    {
        if (!first)
            return;
        FreeBlock* last = first;
        while (last->next)
            last = last->next;
        shared().give(first, last, count);
        first = nullptr;
        count = 0;
    }
};
thread_local Local local;

// Gives a thread's blocks to the others when it ends.
struct LocalEnd {
    ~LocalEnd()
    {
        Local& mine = local;
        // The untouched rest of the slab, block by block.
        while (mine.next && mine.next + pooled_size <= mine.end) {
            auto* block = reinterpret_cast<FreeBlock*>(mine.next);
            block->next = mine.first;
            mine.first = block;
            ++mine.count;
            mine.next += pooled_size;
        }
        mine.give_freed();
        mine = Local();
        mine.gone = true;
    }
};
thread_local LocalEnd local_end;

void* take_more(Local& mine)
{
    // Made here, so that it runs when the thread ends.
    (void)&local_end;
    Shared& all = shared();
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        if (all.first) {
            FreeBlock* taken = all.first;
            FreeBlock* last = taken;
            std::size_t count = 1;
            while (count < batch && last->next) {
                last = last->next;
                ++count;
            }
            all.first = last->next;
            all.count -= count;
            last->next = nullptr;
            mine.first = taken->next;
            mine.count = count - 1;
            return taken;
        }
    }
    char* slab = static_cast<char*>(::operator new(slab_bytes));
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        all.slabs.push_back(slab);
    }
    mine.next = slab + pooled_size;
    mine.end = slab + slab_bytes;
    return slab;
}

}  // namespace

void* allocate(std::size_t size)
{
    if (size != pooled_size)
        return ::operator new(size);
    Local& mine = local;
    if (mine.first) {
        FreeBlock* block = mine.first;
        mine.first = block->next;
        --mine.count;
        return block;
    }
    if (mine.next && mine.next < mine.end) {
        void* block = mine.next;
        mine.next += pooled_size;
        return block;
    }
    if (mine.gone) {
        // A thread past its end keeps nothing of its own.
        Shared& all = shared();
        {
            const std::lock_guard<std::mutex> lock(all.mutex);
            if (FreeBlock* block = all.first) {
                all.first = block->next;
                --all.count;
                return block;
            }
        }
        // One block, not a slab nobody would finish.
        return ::operator new(pooled_size);
    }
    return take_more(mine);
}

void release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size != pooled_size) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    Local& mine = local;
    if (mine.gone) {
        freed->next = nullptr;
        shared().give(freed, freed, 1);
        return;
    }
    if (!mine.first) {
        // Made here as well: a thread may only free (the freeing thread).
        (void)&local_end;
    }
    freed->next = mine.first;
    mine.first = freed;
    if (++mine.count < 2 * batch)
        return;
    // The thread frees more than it makes (a freeing thread): half to the others.
    FreeBlock* last = mine.first;
    for (std::size_t at = 1; at < batch; ++at)
        last = last->next;
    FreeBlock* given = mine.first;
    mine.first = last->next;
    mine.count -= batch;
    shared().give(given, last, batch);
}

std::size_t give_back_free_slabs()
{
    Shared& all = shared();
    // This thread's own freed blocks count too.
    local.give_freed();
    FreeBlock* list = nullptr;
    std::vector<char*> slabs;
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        if (all.count < 2 * slab_blocks || all.count < all.count_at_last_give_back + slab_blocks)
            return 0;
        // The list is worked on outside the lock: threads needing blocks meanwhile cut new slabs.
        list = all.first;
        all.first = nullptr;
        all.count = 0;
        slabs = all.slabs;
    }
    std::sort(slabs.begin(), slabs.end());
    const auto slab_of = [&slabs](const FreeBlock* block) -> std::ptrdiff_t {
        const char* at = reinterpret_cast<const char*>(block);
        auto after = std::upper_bound(slabs.cbegin(), slabs.cend(), at, std::less<const char*>());
        if (after == slabs.cbegin() || at >= *(after - 1) + slab_bytes)
            return -1;  // a block of its own, made by a thread past its end
        return after - slabs.cbegin() - 1;
    };
    std::vector<std::size_t> free_in(slabs.size(), 0);
    for (const FreeBlock* block = list; block; block = block->next) {
        const std::ptrdiff_t slab = slab_of(block);
        if (slab >= 0)
            ++free_in[std::size_t(slab)];
    }
    // The blocks of slabs still partly used go back to the list.
    FreeBlock* kept_first = nullptr;
    FreeBlock* kept_last = nullptr;
    std::size_t kept = 0;
    for (FreeBlock* block = list; block;) {
        FreeBlock* next = block->next;
        const std::ptrdiff_t slab = slab_of(block);
        if (slab < 0 || free_in[std::size_t(slab)] < slab_blocks) {
            block->next = kept_first;
            kept_first = block;
            if (!kept_last)
                kept_last = block;
            ++kept;
        }
        block = next;
    }
    std::vector<char*> emptied;
    for (std::size_t at = 0; at < slabs.size(); ++at) {
        if (free_in[at] == slab_blocks)
            emptied.push_back(slabs[at]);
    }
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        if (kept_first) {
            kept_last->next = all.first;
            all.first = kept_first;
            all.count += kept;
        }
        for (char* slab : emptied)
            all.slabs.erase(std::find(all.slabs.begin(), all.slabs.end(), slab));
        all.count_at_last_give_back = all.count;
    }
    for (char* slab : emptied)
        ::operator delete(slab);
    return emptied.size() * slab_bytes;
}

std::size_t kept_blocks()
{
    Shared& all = shared();
    const std::lock_guard<std::mutex> lock(all.mutex);
    return all.count;
}

#endif

}  // namespace cell_memory
