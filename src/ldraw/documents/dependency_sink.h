#pragma once
// TDependencySink: what a sub-file's dependency walk
// (TLDSubFile::gatherDependencies) hands what it finds to, and the limits it
// walks by. The export jobs, above the documents, implement it, so the walk
// reaches them without their headers.
#include <string>
#include <vector>

#include "base/matrix.h"

class TLDLine;
class TLDSubFile;
class TRenderData;

class TDependencySink {
public:
    TDependencySink() = default;
    TDependencySink(const TDependencySink&) = delete;
    TDependencySink& operator=(const TDependencySink&) = delete;
    virtual ~TDependencySink() = default;

    // Takes the sub-file once; true when it was new (the walk then enters it).
    virtual bool addSubfile(TLDSubFile* subFile, TLDSubFile* referencing) = 0;
    // Takes a prepared mesh once.
    virtual void addRenderData(TRenderData* renderData, TLDSubFile* owner) = 0;
    // Takes or updates the state of a reference line.
    virtual void addRefState(TLDLine* line, bool visible) = 0;
    // Takes or updates the state of a line's generated mesh under the key;
    // states of one key share the mesh.
    virtual void addGenMeshState(TLDLine* line, TRenderData* mesh, const std::string& key, bool visible) = 0;
    // Takes or updates the placements of the copies of the donor a line
    // places, under the state name.
    virtual void addSkinRefsState(TLDLine* line, TLDSubFile* donor, const std::string& stateName,
                                  const std::vector<TMatrix>& placements, bool visible) = 0;

    TLDSubFile* rootSubFile = nullptr;
    int stepLimit = 0;            // the root's last step walked; 0 for all
    bool animation = false;       // states follow the lines' animation visibility
    int exclusionStamp = 0;       // lines carrying this group stamp are left out; 0 for none
    // Lines the session hides carry this hidden mark: they are left out with
    // everything they place.
    static constexpr int noHiddenMark = -2;
    int hiddenMark = noHiddenMark;
    // The sink reads the prepared meshes of the donors a generated part
    // places, so the part has them prepared first (waiting for the workers:
    // only a sink on the GUI thread may ask for it).
    bool readsDonorMeshes = true;
};
