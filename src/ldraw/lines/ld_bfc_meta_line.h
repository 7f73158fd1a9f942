#pragma once
// TLDBFCMetaLine: a "0 BFC ..." statement of the back-face culling extension.
// One class serves the four forms, told apart by the meta id: certification
// (27), clip state (28), winding (29) and invert next (30). The line only reads,
// keeps and writes the statement; the owning sub-file applies it.
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"

// Values of the certification form, in the order of bfcCertifyDisplayNames.
enum TLDBFCCertify : int {
    bfcNotSpecified = 0, bfcNoCertify = 1, bfcCertifyCCW = 2, bfcCertifyCW = 3
};
// Values of the clip-state form.
enum TLDBFCClip : int { bfcNoClip = 0, bfcClip = 1, bfcClipCW = 2, bfcClipCCW = 3 };

class TLDBFCMetaLine : public TLDMetaLine {
public:
    // The meta id is set by the parser; createNew and createLineOfKind pass the form.
    TLDBFCMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                   int metaId = miUnknown);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // Item kinds 8 certification, 9 winding, 10 clip state, 11 invert next, each
    // with its default value; null for any other kind.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    // Only in parts.
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    // Only the invert-next form may stand inside a texture-mapping block.
    bool isAllowedInTexMap() const override;

    // The default value of the line's form: no certify, clip CCW, winding CCW.
    void setDefaultState();
    // The keyword ids of the statement: always kwBFC, then up to two more
    // (kwNone where there is none).
    void getLineKeywords(int ids[3]) const;

    // The statement's setting, read according to the meta id (TLDBFCCertify,
    // TLDBFCClip, or the winding as a bool: nonzero counter-clockwise).
    int value = 0;
    // The last reading met an unknown tag (or none): the words behind "BFC" are
    // kept so that the line is written back with them, also when it is written
    // from its fields (a copy keeps them too).
    bool hasUnknownTag = false;
    TWideString unknownTag;
    // Invert-next form: the type 1 line the statement inverts, set by the
    // owning sub-file's processing; null when it applies to none.
    TLDLine* target = nullptr;
};
