#pragma once
// TFontRole: what the font manager needs of a font role of the GUI theme,
// which belongs to the shell: the role's name and pixel size, the faces it
// may be drawn with, and the face prepared for it.
#include <vector>

#include "base/wide_string.h"

class TFontFace;

// The smallest pixel size of a role; smaller and unreadable sizes become it.
constexpr int minGuiFontSize = 4;

struct TFontRole {
    // The faces to try, in order; null when the role's face list is unknown.
    virtual const std::vector<TWideString>* faceNames() const = 0;

    const char* roleName = "";           // the role's key in the "fonts" group
    int size = minGuiFontSize;
    TFontFace* face = nullptr;           // not owned; null until first prepared

protected:
    TFontRole() = default;
    ~TFontRole() = default;
};
