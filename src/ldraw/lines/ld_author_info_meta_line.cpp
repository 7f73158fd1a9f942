/*
 * Converts between bracketed text and a name with a flag, leaving the position where the derived
 * line needs it to go on reading.
 */
#include "ldraw/lines/ld_author_info_meta_line.h"

TLDAuthorInfoMetaLine::TLDAuthorInfoMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                             int metaId, bool userIsLDraw)
    : TLDMetaLine(file, text, subFile, metaId), userIsLDraw(userIsLDraw)
{
}

void TLDAuthorInfoMetaLine::parseUserName(const TWideString& text, int& pos, bool search)
{
    if (!search) {
        userName = TWideString();
        userIsLDraw = false;
    }
    // Whichever opening bracket comes first decides the style, and only its own partner closes the
    // name. In "Name [user]" open is 5 and close 10, so four characters are taken; pos becomes 5
    // with search, 11 without.
    const int open = text.findFirstOf(TWideString("[{"), pos);
    if (open < 0) {
        userName = TWideString();
        pos = text.length();
        return;
    }
    userIsLDraw = text[open] == L'[';
    const int close = text.findChar(userIsLDraw ? L']' : L'}', open + 1);
    userName = text.subStr(open + 1, close < 0 ? -1 : close - open - 1);
    if (search) {
        pos = open;
    } else {
        pos = close < 0 ? text.length() : close + 1;
    }
}

TWideString TLDAuthorInfoMetaLine::formatUserName() const
{
    if (userName.isEmpty()) return TWideString();
    TWideString out(userIsLDraw ? L"[" : L"{");
    out += userName;
    out += userIsLDraw ? L']' : L'}';
    return out;
}
