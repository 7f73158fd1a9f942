#include "export/opengl_exporter.h"

#include "export/export_source.h"
#include "export/opengl_export_options.h"

TOpenGLExporter::TOpenGLExporter(const TOpenGLExportOptions& imageOptions)
    : TExporter(&imageOptions), imageOptions(imageOptions)
{
}

bool TOpenGLExporter::exportTo(TExportSource& source, const std::string& fileName)
{
    // The dialog's "Export" checked the record.
    return source.renderImage(imageOptions.width, imageOptions.height, fileName);
}
