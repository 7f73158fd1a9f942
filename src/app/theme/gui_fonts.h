#pragma once
// TGuiFonts: the face lists and the 35 font roles of the GUI theme. A face
// list is a named list of font face names (font file names without
// extension) in order of preference; a role names the list its face is
// chosen from. Windows read the roles directly as named fields.
#include <memory>
#include <vector>

#include "app/theme/gui_font_def.h"
#include "base/wide_string.h"

class TIniKeyList;

// One face list: its name and its faces in order of preference.
struct TGuiFaceList {
    TWideString name;
    std::vector<TWideString> faces;
};

struct TGuiFonts {
    // The default face lists "defBase" and "defMono", then every role with its
    // built-in face list and size.
    TGuiFonts();
    // The roles point back at their owner, so the record never moves.
    TGuiFonts(const TGuiFonts&) = delete;
    TGuiFonts& operator=(const TGuiFonts&) = delete;

    // The face list stored under exactly that name, or null.
    TGuiFaceList* findFaceList(const TWideString& name);
    const TGuiFaceList* findFaceList(const TWideString& name) const;
    // Extends the named list, making it when there is none, by the parts of
    // the text cut at ",", each trimmed, empty ones dropped.
    void addFaceList(const TWideString& name, const TWideString& text);
    void clearFaceLists();
    // The "fontNames" group: when it holds at least one key, every face list
    // in force is replaced by the group's lists in file order; an empty or
    // missing group keeps them.
    void faceListsIO(TIniKeyList& keys);
    // The "fonts" group: every role in role order.
    void configIO(TIniKeyList& keys);
    // Every role, in role order.
    std::vector<TGuiFontDef*> roles();

    std::vector<TGuiFaceList> faceLists;

#define VORNIK_GUI_FONT(role, faceList, size) TGuiFontDef role;
#include "app/theme/gui_font_list.h"
#undef VORNIK_GUI_FONT
};
