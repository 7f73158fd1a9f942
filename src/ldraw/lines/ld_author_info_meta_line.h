#pragma once
// TLDAuthorInfoMetaLine: the base of the lines that carry a user name in
// brackets ("[name]" for an LDraw.org user, "{name}" otherwise): the author line
// and the history line.
#include "ldraw/lines/ld_meta_line.h"

class TLDAuthorInfoMetaLine : public TLDMetaLine {
public:
    TLDAuthorInfoMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId,
                          bool userIsLDraw);

    // Reads the bracketed user name of the text from pos on. With search (the
    // author line) pos ends on the opening bracket, or at the text end when
    // there is none (the user name then empty, the flag kept); without search
    // (the history line) the name and flag are reset first and pos ends behind
    // the closing bracket. A missing closing bracket ends the name at the text end.
    void parseUserName(const TWideString& text, int& pos, bool search);
    // "[name]", "{name}" or empty without a user name.
    TWideString formatUserName() const;

    TWideString userName;
    bool userIsLDraw;   // square brackets when true, curly braces otherwise
};
