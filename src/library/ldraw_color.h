#pragma once
// TLDrawColor: one colour record of the library manager's colour table. Records
// live as long as the manager and change in place when definitions change, so
// the pointers that colour references hold stay valid.
#include "base/wide_string.h"

class TLDrawColor {
public:
    enum Origin { inherited = 0, ldConfig = 1, dithered = 2, autoTransparent = 3, decoded = 4, missing = 5 };

    int origin = decoded;
    unsigned code = 0;
    float mainRGBA[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    TWideString name;
    // 0 none, 1 "CHROME", 2 "PEARLESCENT", 3 "RUBBER", 4 "MATTE_METALLIC", 5 "METAL", 6 "MATERIAL".
    int finish = 0;
    // The kind of a "MATERIAL" finish: 0 none, 1 "GLITTER", 2 "SPECKLE", 3 "FABRIC".
    int materialKind = 0;

    // Sets the record from the number alone: 16 and 24 inherited, the direct
    // colour ranges 0x2000000-0x7FFFFFF decoded into the main colour, anything
    // else "MISSING".
    void decode(unsigned code);
    // Grey "MISSING" record; the code is kept.
    void setMissing();

    // The code as text: decimal up to 0x1FFFFFF, above "0x" and seven hex digits.
    TWideString getCodeText() const;
    // Short kind tags joined by "/" ("T/P" for transparent plastic).
    void getTags(TWideString& out) const;
    // The long colour text of hints: "Red (4, P)".
    void getHint(TWideString& out) const;
};
