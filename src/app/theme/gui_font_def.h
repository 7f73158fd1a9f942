#pragma once
// TGuiFontDef: one font role of the GUI theme: the face list its face is
// chosen from, its pixel size (never below 4) and the face the font manager
// prepared for it.
#include "base/wide_string.h"
#include "render/font_role.h"

class TIniKeyList;
struct TGuiFonts;

struct TGuiFontDef final : TFontRole {
    TGuiFontDef() = default;
    TGuiFontDef(const TGuiFontDef&) = delete;
    TGuiFontDef& operator=(const TGuiFontDef&) = delete;

    // Stores the four values; a size below the smallest is stored as the smallest.
    void set(TGuiFonts* newOwner, const char* newRoleName, const TWideString& newFaceListName, int newSize);
    // Reads the role's "face list,size" value from the key list; see the .cpp
    // for how a value naming faces directly becomes a face list of its own.
    void configIO(TIniKeyList& keys);
    // The value as the file writes it: face list name + "," + size.
    TWideString valueText() const;

    // Every face prepared at the role's size, the placeholder face included,
    // puts its lines 4 pixels further apart than the size.
    int lineHeight() const { return size + 4; }

    // The faces of the role's face list in the owner's lists.
    const std::vector<TWideString>* faceNames() const override;

    TGuiFonts* owner = nullptr;          // through it the role finds its face list
    TWideString faceListName;
};
