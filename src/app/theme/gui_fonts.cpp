/*
 * Keeps the face lists and the roles, which refer to a list by its name alone. The constructor
 * fills in the built-in set; a theme file may then replace the lists through faceListsIO and
 * change the roles through configIO. A role looks its list up when asked, so lists can be replaced
 * without touching the roles.
 */
#include "app/theme/gui_fonts.h"

#include "base/ini_key_list.h"

namespace {

// The built-in face lists, as the file would write them.
const char* const defBaseListName = "defBase";
const char* const defBaseListFaces = "DejaVuSans,FreeSans,verdana,Helvetica";
const char* const defMonoListName = "defMono";
const char* const defMonoListFaces = "DejaVuSansMono,FreeMono,menlo,cour,Courier";

}  // namespace

TGuiFonts::TGuiFonts()
{
    addFaceList(TWideString(defBaseListName), TWideString(defBaseListFaces));
    addFaceList(TWideString(defMonoListName), TWideString(defMonoListFaces));
#define VORNIK_GUI_FONT(role, faceList, size) role.set(this, #role, TWideString(faceList), size);
#include "app/theme/gui_font_list.h"
#undef VORNIK_GUI_FONT
}

TGuiFaceList* TGuiFonts::findFaceList(const TWideString& name)
{
    for (TGuiFaceList& list : faceLists) {
        // Points into the vector: adding or clearing lists can invalidate it.
        if (list.name == name) return &list;
    }
    return nullptr;
}

const TGuiFaceList* TGuiFonts::findFaceList(const TWideString& name) const
{
    return const_cast<TGuiFonts*>(this)->findFaceList(name);
}

void TGuiFonts::addFaceList(const TWideString& name, const TWideString& text)
{
    TGuiFaceList* list = findFaceList(name);
    if (!list) {
        faceLists.push_back(TGuiFaceList{name, {}});
        list = &faceLists.back();
    }
    int start = 0;
    // With "A,,B" the cuts at 1, 2 and the end, 4, give "A", an empty part that is dropped, and
    // "B"; start is then 5, past the length, and the loop ends.
    while (start <= text.length()) {
        int comma = text.findChar(L',', start);
        if (comma < 0) comma = text.length();
        TWideString face = text.subStr(start, comma - start);
        face.trim();
        if (!face.isEmpty()) list->faces.push_back(face);
        start = comma + 1;
    }
}

void TGuiFonts::clearFaceLists() { faceLists.clear(); }

void TGuiFonts::faceListsIO(TIniKeyList& keys)
{
    if (keys.count() == 0) return;
    clearFaceLists();
    for (int i = 0; i < keys.count(); i++) addFaceList(keys.keys[i], keys.values[i]);
}

void TGuiFonts::configIO(TIniKeyList& keys)
{
    // A role whose value names faces directly may add a list here, so faceListsIO, which clears
    // them all, has to run first.
    for (TGuiFontDef* role : roles()) role->configIO(keys);
}

std::vector<TGuiFontDef*> TGuiFonts::roles()
{
    return {
#define VORNIK_GUI_FONT(role, faceList, size) &role,
#include "app/theme/gui_font_list.h"
#undef VORNIK_GUI_FONT
    };
}
