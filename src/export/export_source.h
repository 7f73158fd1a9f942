#pragma once
// TExportSource: what an export reads its content from (a session's view).
// The exporters live below the documents and the render core, so the source
// turns what it shows into plain data, or renders its picture itself.
#include <string>

class TExportScene;

class TExportSource {
public:
    virtual ~TExportSource() = default;
    // Fills the scene with the faces the source shows; false when there is
    // nothing to gather (logged by the source).
    virtual bool gatherScene(TExportScene& scene) = 0;
    // Renders the source as it is seen into a picture of width x height and
    // writes it as a PNG file (UTF-8 name); false when that failed.
    virtual bool renderImage(int width, int height, const std::string& fileName) = 0;
};
