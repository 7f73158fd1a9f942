#pragma once
// TOpenGLExportDlgRecord: the settings of a PNG picture, or of the pictures
// of an animation's frames, as the OpenGL export dialog edits them.
#include "app/dialogs/export/export_dlg_record.h"

class TOpenGLExportDlgRecord : public virtual TExportDlgRecord {
public:
    static constexpr int defaultWidth = 1920;
    static constexpr int defaultHeight = 1080;
    // The edge lines of the picture: none, only those near the camera (as
    // the editor hides far ones in perspective), or all. With AA they blend
    // into a transparent background.
    static constexpr int edgesNone = 0;
    static constexpr int edgesNearby = 1;
    static constexpr int edgesAlways = 2;
    // The library's anti-alias kinds: none, multisampled, smoothed lines.
    static constexpr int aaNone = 0;
    static constexpr int aaMsaa = 1;
    static constexpr int aaEdges = 2;

    bool transparent = false;   // the background colour becomes transparent
    int renEdges = edgesAlways; // edgeModeNames
    int aaKind = aaMsaa;        // antiAliasNames
    int width = defaultWidth;
    int height = defaultHeight;
    unsigned bgColor = 0;       // 0xRRGGBB
};
