#pragma once
// TExportPicture: how the picture of a frame is made: its size, the samples of
// its multisampling, the background it is drawn on and the edge lines and
// anti-aliasing of the export's own settings (not the editor's).
#include "app/dialogs/export/opengl_export_dlg_record.h"

struct TExportPicture {
    int width = 0;
    int height = 0;
    int samples = 0;            // 0: not multisampled
    unsigned background = 0;    // 0xRRGGBB
    bool transparent = false;   // the background's pixels are written with alpha 0
    int edges = TOpenGLExportDlgRecord::edgesAlways;   // TOpenGLExportDlgRecord's edges*
    int aaKind = TOpenGLExportDlgRecord::aaMsaa;       // the library's anti-alias kind
};
