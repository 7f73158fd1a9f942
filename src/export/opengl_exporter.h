#pragma once
// TOpenGLExporter: the OpenGL image export: the source renders itself off
// screen at the options' size, with the options' edge lines and anti-alias
// kind, and each frame is written as a PNG file: one picture for a still,
// one numbered picture per frame of an animation.
#include "export/export_picture.h"
#include "export/exporter.h"

class TOpenGLExportOptions;

class TOpenGLExporter : public TExporter {
public:
    // What writePng did.
    enum TPngResult : int { pngWritten = 0, pngDeclined = 1, pngCancelled = 2, pngFailed = 3 };

    TOpenGLExporter(const TOpenGLExportOptions& imageOptions, bool forAnimation);

    // The picture of the frame: the job's file for a still; for an
    // animation job its name with "-" and the frame index before ".png", the
    // index padded with zeros to the digits of the last frame (base-000.png
    // to base-249.png for 250 frames). The name follows the job's kind, not
    // whether an animation was found.
    static std::string pngFileName(const std::string& fileName, bool forAnimation, int frameIndex, int frameCount);

protected:
    std::string getLogName(bool) const override { return "OpenGL export"; }
    TWideString getCaption(bool animation) const override;
    const int* getSupportedProps() const override { return nullptr; }
    // Releases the picture's buffers.
    void reset() override;
    // Makes the picture's off-screen buffers, with the record's size, edges
    // and anti-aliasing; the folder is made before the first picture, and
    // nothing is gathered.
    bool prepare(bool& cancelled) override;
    // Renders and writes the frame's picture, also when the user stopped the
    // export as it came to the frame (the export then ends after it).
    bool processFrame(bool& cancelled) override;

private:
    TPngResult writePng(const std::string& path);

    const TOpenGLExportOptions& imageOptions;
    TExportPicture picture;   // as the record was when the job started
};
