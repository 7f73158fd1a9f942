#include "export/opengl_exporter.h"

#include "export/export_source.h"
#include "export/image_export_options.h"

TOpenGLExporter::TOpenGLExporter(const TImageExportOptions& imageOptions)
    : TExporter(&imageOptions), imageOptions(imageOptions)
{
}

bool TOpenGLExporter::exportTo(TExportSource& source, const std::string& fileName)
{
    // A record changed since its last read is held to the same limits.
    TImageExportOptions checked = imageOptions;
    checked.checkValues();
    return source.renderImage(checked.width, checked.height, fileName);
}
