#include "app/theme/gui_font_def.h"

#include <algorithm>

#include "app/theme/gui_fonts.h"
#include "base/ini_key_list.h"

const std::vector<TWideString>* TGuiFontDef::faceNames() const
{
    const TGuiFaceList* names = owner ? owner->findFaceList(faceListName) : nullptr;
    return names ? &names->faces : nullptr;
}

void TGuiFontDef::set(TGuiFonts* newOwner, const char* newRoleName, const TWideString& newFaceListName,
                      int newSize)
{
    owner = newOwner;
    roleName = newRoleName;
    faceListName = newFaceListName;
    size = std::max(newSize, minGuiFontSize);
}

TWideString TGuiFontDef::valueText() const
{
    TWideString text = faceListName;
    text += TWideString(",");
    text += TWideString(size);
    return text;
}

void TGuiFontDef::configIO(TIniKeyList& keys)
{
    const TWideString inForce = valueText();
    const TWideString value = keys.getValue(TWideString(roleName), inForce);
    if (value == inForce) return;
    // The last "," parts the face list from the size; without one the whole
    // value names the list and the size is the smallest.
    const int comma = value.findCharRev(L',');
    TWideString listName = comma < 0 ? value : value.subStr(0, comma);
    listName.trim();
    int newSize = minGuiFontSize;
    if (comma >= 0) {
        TWideString sizeText = value.subStr(comma + 1);
        sizeText.trim();
        newSize = sizeText.toInt(0);
    }
    size = std::max(newSize, minGuiFontSize);
    // A value naming faces directly ("DejaVuSans,FreeSans,16") gets a face
    // list of its own, named by the faces joined with "_".
    if (listName.findChar(L',') >= 0) {
        TWideString joined = listName;
        joined.replaceChar(L',', L'_');
        if (owner && !owner->findFaceList(joined)) owner->addFaceList(joined, listName);
        listName = joined;
    }
    faceListName = listName;
}
