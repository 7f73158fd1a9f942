#pragma once
// TLDrawColor: one colour record of the library manager's colour table. Records
// live as long as the manager and change in place when definitions change, so
// the pointers that colour references hold stay valid.
#include "base/wide_string.h"

class TLDColourMetaLine;

class TLDrawColor {
public:
    enum Origin { inherited = 0, ldConfig = 1, dithered = 2, autoTransparent = 3, decoded = 4, missing = 5 };
    // Kinds of a "MATERIAL" finish.
    enum MaterialKind { mkNone = 0, mkGlitter = 1, mkSpeckle = 2, mkFabric = 3 };
    // Colour property kinds of the colour bin's filter rules (matchesFilter).
    enum FilterKind {
        fkAll = 0, fkTransparent = 1, fkPlastic = 2, fkChrome = 3, fkPearl = 4, fkRubber = 5, fkMetal = 6,
        fkMatteMetal = 7, fkSystem = 8, fkDecoded = 9, fkCalcedDither = 10, fkCalcedTransparent = 11,
        fkMissing = 12, fkFabric = 13
    };

    int origin = decoded;
    unsigned code = 0;
    float mainRGBA[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Its alpha is 1 in every record; edges are drawn opaque.
    float edgeRGBA[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    TWideString name;
    // 0 none, 1 "CHROME", 2 "PEARLESCENT", 3 "RUBBER", 4 "MATTE_METALLIC", 5 "METAL", 6 "MATERIAL".
    int finish = 0;
    // MaterialKind of a "MATERIAL" finish.
    int materialKind = mkNone;
    // The render material the colour is drawn with: 0 plain, 1 plastic, 2 chrome,
    // 3 pearl, 4 rubber, 5 matteMetal, 6 metal, 7 fabric.
    int renderMaterial = 1;

    // Sets the record from the number alone: 16 and 24 inherited, the direct
    // colour ranges 0x2000000-0x7FFFFFF decoded into the main colour, anything
    // else "MISSING".
    void decode(unsigned code);
    // Grey "MISSING" record with a white edge; the code is kept.
    void setMissing();
    // The definition of a "!COLOUR" line; without an EDGE value the edge is calculated.
    void setFromMeta(const TLDColourMetaLine& line);
    // The mean of two colours, named after their codes.
    void setDithered(int code, const TLDrawColor& first, const TLDrawColor& second);
    // The source colour at alpha 0.75, named after the source's code.
    void setAutoTransparent(int code, const TLDrawColor& source);
    // Edge RGB from the main RGB: lightness pushed away from the middle,
    // saturation halved.
    void calcEdgeColor();
    // renderMaterial from finish and materialKind.
    void updateRenderMaterial();

    // Makes the edge colour (with render material 0) or the main colour (with
    // the record's render material and its colour multiplier) the current
    // OpenGL colour; GUI thread with the GL context current.
    void applyGL(bool edge, bool withAlpha) const;
    // The colour property test of the colour bin's filter rules (FilterKind).
    bool matchesFilter(int kind) const;

    // The code as text: decimal up to 0x1FFFFFF, above "0x" and seven hex digits.
    TWideString getCodeText() const;
    // Short kind tags joined by "/" ("T/P" for transparent plastic).
    void getTags(TWideString& out) const;
    // The long colour text of hints: "Red (4, P)".
    void getHint(TWideString& out) const;
    // The short text of colour lists: "4(P): Red".
    TWideString getLabel() const;
};

// Codes 16 and 24 stand for the colour of the referring line.
bool isInheritedCode(unsigned code);

