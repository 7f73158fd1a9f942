#pragma once
// TLDLibraryManager: the one library manager of the process, here with the
// colour table that colour references resolve against.
#include <atomic>
#include <mutex>

#include "base/grow_array.h"
#include "library/copy_paste_options.h"

class TLDrawColor;

class TLDLibraryManager {
public:
    // Every colour met so far, sorted by code (as unsigned), each code once; owned.
    TGrowArray<TLDrawColor*> colorTable;
    // Guards colorTable and the records' values while they change; colour
    // lookups come from worker threads too.
    std::mutex colorMutex;

    // Decimals written by the line writers, per target (settings group "LDraw").
    int modelFileDecCnt = 6;
    int partFileDecCnt = 8;
    int snapMetaDecCnt = 8;
    int clipBoardDecCnt = 8;
    TCopyPasteOptions copyPasteOptions;
    // Grows on every colour change a reference line makes without the quiet flag.
    std::atomic<int> colorChangeCounter{0};
    // Grows on every change of library content (sub-file contents, preview lines).
    std::atomic<int> libChangeCounter{0};

    TLDLibraryManager() = default;
    TLDLibraryManager(const TLDLibraryManager&) = delete;
    TLDLibraryManager& operator=(const TLDLibraryManager&) = delete;
    // Frees the records.
    virtual ~TLDLibraryManager();

    // The record of the code under colorMutex; with create a decoded record is
    // made when there is none.
    TLDrawColor* getColor(int code, bool create);
    // The caller holds colorMutex.
    TLDrawColor* findColorUnlocked(unsigned code, bool create);
    // The caller holds colorMutex and guarantees that the code is not in the table.
    void insertColorSorted(TLDrawColor* color);
};

// The process-wide library manager: set by the start-up sequence once the
// manager is built, reset to null by the shutdown sequence; null while none exists.
extern TLDLibraryManager* libMan;
