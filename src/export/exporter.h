#pragma once
// TExporter: one export job. The document walks hand it the sub-files, meshes
// and reference lines a model needs; the job keeps each sub-file and mesh once
// and one state per reference line.
#include <utility>
#include <vector>

#include "base/grow_array.h"

class TLDLine;
class TLDSubFile;
class TRenderData;

class TExporter {
public:
    TExporter() = default;
    TExporter(const TExporter&) = delete;
    TExporter& operator=(const TExporter&) = delete;
    virtual ~TExporter() = default;

    // Adds the sub-file once; true when it was new (the caller then gathers
    // what it needs in turn).
    virtual bool addSubfile(TLDSubFile* subFile, TLDSubFile* referencing);
    // Adds a prepared mesh once.
    virtual void addRenderData(TRenderData* renderData, TLDSubFile* owner);
    // Adds or updates the state of a reference line.
    virtual void addRefState(TLDLine* line, bool visible);

    TLDSubFile* rootSubFile = nullptr;
    int stepLimit = 0;            // the last step exported; 0 for all
    bool animation = false;       // states follow the lines' animation visibility
    int exclusionStamp = 0;       // lines carrying this group stamp are left out; 0 for none

    TGrowArray<TLDSubFile*> subFiles;
    TGrowArray<TRenderData*> renderData;
    std::vector<std::pair<TLDLine*, bool>> refStates;
};
