#pragma once
// TExporter: one export job. The document walks hand it the sub-files, meshes
// and reference lines a model needs; the job keeps each sub-file and mesh once
// and one state per reference line. The kinds (OpenGL image, Collada, glTF)
// run for a source with the options they were made for.
#include <string>
#include <utility>
#include <vector>

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "ldraw/documents/dependency_sink.h"

class TExportOptions;
class TExportSource;

class TExporter : public TDependencySink {
public:
    TExporter() = default;
    explicit TExporter(const TExportOptions* options) : options(options) {}

    // Adds the sub-file once; true when it was new (the caller then gathers
    // what it needs in turn).
    bool addSubfile(TLDSubFile* subFile, TLDSubFile* referencing) override;
    // Adds a prepared mesh once.
    void addRenderData(TRenderData* renderData, TLDSubFile* owner) override;
    // Adds or updates the state of a reference line.
    void addRefState(TLDLine* line, bool visible) override;
    void addGenMeshState(TLDLine* line, TRenderData* mesh, const std::string& key, bool visible) override;
    void addSkinRefsState(TLDLine* line, TLDSubFile* donor, const std::string& stateName,
                          const std::vector<TMatrix>& placements, bool visible) override;

    // Exports the source into the file (the options' destination expanded
    // for the source's document); true on success. A job without options
    // fails with a log line.
    bool run(TExportSource& source, const TWideString& path);

    // One state of a line that shows a generated mesh.
    struct TGenMeshState {
        TLDLine* line;
        TRenderData* mesh;
        std::string key;
        bool visible;
    };
    // One state of a line that places copies of a donor.
    struct TSkinRefsState {
        TLDLine* line;
        TLDSubFile* donor;
        std::string name;
        std::vector<TMatrix> placements;
        bool visible;
    };

    TGrowArray<TLDSubFile*> subFiles;
    TGrowArray<TRenderData*> renderData;
    std::vector<std::pair<TLDLine*, bool>> refStates;
    std::vector<TGenMeshState> genMeshStates;
    std::vector<TSkinRefsState> skinRefsStates;

protected:
    // The kind's own work, given the file name (UTF-8); the gathering job
    // itself writes nothing.
    virtual bool exportTo(TExportSource& source, const std::string& fileName);

    const TExportOptions* options = nullptr;
};
