#include "export/exporter.h"

#include "base/logger.h"
#include "export/export_options.h"

bool TExporter::addSubfile(TLDSubFile* subFile, TLDSubFile*)
{
    if (subFiles.indexOf(subFile) >= 0) return false;
    subFiles.add(subFile);
    return true;
}

void TExporter::addRenderData(TRenderData* data, TLDSubFile*) { renderData.addUnique(data); }

void TExporter::addRefState(TLDLine* line, bool visible)
{
    for (auto& state : refStates) {
        if (state.first == line) {
            state.second = visible;
            return;
        }
    }
    refStates.emplace_back(line, visible);
}

void TExporter::addGenMeshState(TLDLine* line, TRenderData* mesh, const std::string& key, bool visible)
{
    for (TGenMeshState& state : genMeshStates) {
        if (state.line == line && state.key == key) {
            state.mesh = mesh;
            state.visible = visible;
            return;
        }
    }
    genMeshStates.push_back({line, mesh, key, visible});
}

void TExporter::addSkinRefsState(TLDLine* line, TLDSubFile* donor, const std::string& stateName,
                                 const std::vector<TMatrix>& placements, bool visible)
{
    for (TSkinRefsState& state : skinRefsStates) {
        if (state.line == line && state.name == stateName) {
            state.donor = donor;
            state.placements = placements;
            state.visible = visible;
            return;
        }
    }
    skinRefsStates.push_back({line, donor, stateName, placements, visible});
}

bool TExporter::run(TExportSource& source, const TWideString& path)
{
    if (!options) {
        logText(nullptr, logLevelError, "Export failed, it has no settings.");
        return false;
    }
    const std::string fileName = path.toUTF8();
    const bool done = exportTo(source, fileName);
    if (logAdmits(done ? logLevelInfo : logLevelError)) {
        logMsg(nullptr, done ? logLevelInfo : logLevelError,
               done ? "\"%s\" successfully exported." : "Export to \"%s\" failed.", fileName.c_str());
    }
    return done;
}

bool TExporter::exportTo(TExportSource&, const std::string&) { return false; }
