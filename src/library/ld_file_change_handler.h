#pragma once
// TLDFileChangeHandler: the library's claim on a changed file; processing it
// schedules the file for a reload.
#include "base/file_change_notice.h"

class TLDFileChangeHandler : public TFileChangeHandler {
public:
    TLDFileChangeHandler(int changeValue, const TWideString& path, TLDFile* file)
        : TFileChangeHandler(changeValue, path), file(file) {}

    void process() override;
    bool refersToAny(const TGrowArray<TLDFile*>& files) const override;

    TLDFile* file;
};
