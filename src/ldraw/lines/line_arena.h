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
// block from its own address and needs no pointer to it.
#include <atomic>
#include <cstddef>

class TLineArenaBlock;
class TWideStringList;

class TLineArena {
public:
    // expectedBytes sizes the first block, so that a file whose size the
    // loader knows fits in one block.
    explicit TLineArena(size_t expectedBytes);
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

    TLineArenaBlock* current = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    size_t expectedLeft;   // of the bytes expected, those no block holds yet
};
