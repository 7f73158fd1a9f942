#pragma once
// TOpenGLExportOptions: a PNG picture of the view, or one per frame of an
// animation, rendered with OpenGL.
#include "app/dialogs/export/opengl_export_dlg_record.h"
#include "export/export_options.h"

class TOpenGLExportOptions : public TExportOptions, public TOpenGLExportDlgRecord {
public:
    // Smaller pictures are made this size; larger ones than maxSize no GL
    // frame buffer holds, so they are made that size.
    static constexpr int minSize = 64;
    static constexpr int maxSize = 16384;
    static constexpr unsigned rgbMask = 0xFFFFFF;

    explicit TOpenGLExportOptions(bool forAnimation);

    void keysIO(TIniKeyList& keys, bool load) override;
    // Sizes are held to minSize..maxSize and the colour to
    // RGB; a transparent background with blended edges asks first.
    bool check(TWideString* message) override;
    void setDefaults() override;
    bool execDialog(TExportDlgView* view) override;
    // A single picture goes beside the document, a sequence into a folder of its own.
    TWideString getDefDstDir() const override;
};
