#include "export/exporter.h"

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
