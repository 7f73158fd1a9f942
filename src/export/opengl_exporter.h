#pragma once
// TOpenGLExporter: the OpenGL image export: the source renders itself at the
// options' size and the picture is written as a PNG file.
#include "export/exporter.h"

class TOpenGLExportOptions;

class TOpenGLExporter : public TExporter {
public:
    explicit TOpenGLExporter(const TOpenGLExportOptions& imageOptions);

protected:
    bool exportTo(TExportSource& source, const std::string& fileName) override;

private:
    const TOpenGLExportOptions& imageOptions;
};
