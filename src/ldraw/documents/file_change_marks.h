#pragma once
// TFileChangeMarks: keeps a file's change flags as they were for as long as it
// lives, for changes that live in memory only (a cut reference, what an
// animation shows): the file is not offered for saving for a change that
// saving would not write.
#include "ldraw/documents/ld_file.h"

class TFileChangeMarks {
public:
    explicit TFileChangeMarks(TLDFile* file)
        : file(file),
          mainChanged(file && file->mainChanged),
          shadowChanged(file && file->shadowChanged),
          needsSave(file && file->needsSave)
    {
    }
    ~TFileChangeMarks()
    {
        if (!file) return;
        file->mainChanged = mainChanged;
        file->shadowChanged = shadowChanged;
        file->needsSave = needsSave;
    }
    TFileChangeMarks(const TFileChangeMarks&) = delete;
    TFileChangeMarks& operator=(const TFileChangeMarks&) = delete;

private:
    TLDFile* const file;
    const bool mainChanged;
    const bool shadowChanged;
    const bool needsSave;
};
