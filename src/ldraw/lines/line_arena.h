#pragma once
// TLineArena: bulk storage for the lines a loader makes. A file of thousands
// of lines would otherwise cost thousands of allocations, each with its own
// bookkeeping, and as many frees when it closes.
//
// The arena hands out storage from blocks. Each block counts what holds it:
// every object placed in it, and the arena while it still fills it. An
// object gives its hold back with release() when it is destroyed, and the
// block is freed with its last hold. So the storage of a line stays valid for
// exactly as long as the line lives, whichever file or undo list owns it by
// then, and the arena may go as soon as the loading is done.
//
// Blocks start at a multiple of their largest size, so an object finds its
// block from its own address and needs no pointer to it. Whole-page blocks
// come from a page pool when the arena is given one, and each block
// remembers where it came from, so that it goes back there.
#include <atomic>
#include <cstddef>

class TLineArenaBlock;
class TLinePagePool;
class TWideStringList;

class TLineArena {
public:
    // expectedBytes sizes the first block, so that a file whose size the
    // loader knows fits in one block. Whole pages come from pool, or from the
    // heap without one; the pool's owner outlives the arena (a loader keeps
    // its arena for one load, a worker thread for its life).
    TLineArena(size_t expectedBytes, TLinePagePool* pool);
    TLineArena(const TLineArena&) = delete;
    TLineArena& operator=(const TLineArena&) = delete;
    // Lets go of the block being filled; blocks still holding objects stay.
    ~TLineArena();

    // Storage for one object (aligned for any line), counted as a hold on its
    // block; null when the object is too large for a block.
    void* allocate(size_t bytes);
    // Gives back the hold of the object at that address; the last one frees
    // its block.
    static void release(void* object);

private:
    static void releaseBlock(TLineArenaBlock* block);
    void startBlock(size_t minBytes);

    TLinePagePool* const pool;
    TLineArenaBlock* current = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    size_t expectedLeft;   // of the bytes expected, those no object was given yet
};
