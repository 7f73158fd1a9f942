#pragma once
// TLDJobResult: one report for the GUI thread in the library manager's job
// result list. Background work never calls into the rest of the program; it
// leaves one of these records, and the GUI thread handles them in posting
// order (TLDLibraryManager::processJobResults).

class TLDSubFile;
class TLDBackgroundTask;
class TLDGroupSync;
struct TLDInventoryEntry;

// Result kinds.
enum TLDJobResultKind : int {
    jrFileLoaded = 0,       // subFile: the main sub-file of the loaded file
    jrPrepRequest = 1,      // subFile: asks for its render preparation
    jrPrepDone = 2,         // subFile, extra: 1 when the preparation succeeded
    jrColorAdded = 3,       // the colour table gained a colour
    jrHeaderLoaded = 4,     // headerJob
    jrHeaderBatchDone = 5,  // headerJob or none: the last header load of a batch
    jrGroupSynced = 6,      // partBinGroup
    jrGroupBatchDone = 7,   // partBinGroup or none: the last group sync of a batch
    jrBackgroundDone = 8    // task: every piece of the background task has run
};

class TLDJobResult {
public:
    TLDSubFile* subFile = nullptr;
    TLDInventoryEntry* headerJob = nullptr;
    TLDGroupSync* partBinGroup = nullptr;
    int kind = jrFileLoaded;
    int extra = 0;
    TLDBackgroundTask* task = nullptr;
};
