#pragma once
// TViewExportSource: an edit view as the source of an export: its session's
// model as faces per colour for the scene formats, and its picture, drawn
// with the view's camera into an off-screen buffer, for the image export.
#include "export/export_source.h"

class TEditView;

class TViewExportSource : public TExportSource {
public:
    explicit TViewExportSource(TEditView& view) : view(view) {}

    bool gatherScene(TExportScene& scene) override;
    bool renderImage(int width, int height, const std::string& fileName) override;

private:
    TEditView& view;
};
