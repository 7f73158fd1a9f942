/*
 * Holds the settings of the OpenGL picture export. setDefaults fills them, keysIO moves them to or
 * from ini keys and check brings them into range. keysIO sets no limits on what it loads, so code
 * that uses the numbers relies on check or on limits of its own.
 */
#include "export/opengl_export_options.h"

#include <algorithm>

#include "app/dialogs/export/export_name_tables.h"
#include "app/shell/env_manager.h"
#include "base/ini_key_list.h"
#include "export/export_macros.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr int antiAliasKindCount = 3;
constexpr int bgColorDigits = 6;

}  // namespace

TOpenGLExportOptions::TOpenGLExportOptions(bool animation) : TExportOptions(ekOpenGLImage, animation)
{
    // A virtual call inside a constructor reaches this class's version, not that of a class
    // derived from it.
    setDefaults();
}

TWideString TOpenGLExportOptions::getDefDstDir() const
{
    return forAnimation ? makeExportSubDir("-glExport") : TExportOptions::getDefDstDir();
}

void TOpenGLExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    TExportOptions::keysIO(keys, load);
    // Each field is handed over as its own default too, so the defaults in force are the values
    // held before the call.
    keys.intIO(load, TWideString("width"), width, width);
    keys.intIO(load, TWideString("height"), height, height);
    keys.uintIO(load, TWideString("bgColor"), bgColor, bgColor, true, bgColorDigits);
    keys.boolIO(load, TWideString("transparent"), transparent, transparent);
    keys.enumIO(load, TWideString("renEdges"), renEdges, edgeModeNames, edgeModeCount, renEdges);
    keys.enumIO(load, TWideString("aaKind"), aaKind, antiAliasNames, antiAliasKindCount, aaKind);
}

bool TOpenGLExportOptions::check(TWideString* message)
{
    if (!TExportOptions::check(message)) return false;
    // A width of 20 becomes 64 and one of 20000 becomes 16384; neither makes the check fail.
    width = std::clamp(width, minSize, maxSize);
    height = std::clamp(height, minSize, maxSize);
    // Drops what lies above 24 bits, 0xFF102030 becoming 0x102030, which fits the six digits of
    // the ini key.
    bgColor &= rgbMask;
    const bool blendedEdges = (renEdges == edgesNearby || renEdges == edgesAlways) && aaKind != aaNone;
    // Only a question is left for the caller, as the result stays true. A null message skips the
    // question but not the limits above.
    if (message && transparent && blendedEdges) {
        *message = TWideString("A transparent background combined with AA on edges might look ugly, use it anyway?");
    }
    return true;
}

void TOpenGLExportOptions::setDefaults()
{
    TExportOptions::setDefaults();
    transparent = false;
    renEdges = edgesAlways;
    aaKind = aaMsaa;
    width = defaultWidth;
    height = defaultHeight;
    bgColor = 0;
}

bool TOpenGLExportOptions::execDialog(TExportDlgView*) { return envMan && envMan->runOpenGLExportDlg(*this); }
