#pragma once
// The source of an export of a loaded model, as a view shows the whole of
// it: every line, every step. Its credits hold one line with a double dash,
// which a comment cannot hold as it is.
#include "export/exporter.h"
#include "ldraw/documents/ld_sub_file.h"
#include "support/export_job_fakes.h"

namespace vornik::test {

class TModelExportSource : public TFakeExportSource {
public:
    explicit TModelExportSource(TLDSubFile* model) : model(model) {}

    void gatherFrame(TDependencySink& sink) override
    {
        sink.rootSubFile = model;
        sink.addSubfile(model, nullptr);
        model->gatherDependencies(&sink);
    }
    void collectCredits(TWideStringList& lines, bool) override { lines.add(TWideString("Credits for: a -- b")); }

    TLDSubFile* model;
};

}  // namespace vornik::test
