#pragma once
// TLDMetaLine: the base of every comment and meta line (LDraw type 0).
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

class TLDMetaLine : public TLDLine {
public:
    // Line type 2; the meta id as given (the factory sets the final one).
    TLDMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId = 0);

    // Comments and meta lines may stand in the header area; the placed own
    // metas, the MARKER and GROUP_NXT answer for themselves.
    bool isHeaderLine(int index, int endIndex, bool placedAllowed) const override;

    // Releases the OpenGL data the line holds; nothing in the base.
    virtual void freeRenderData();

    int metaId;   // TLDMetaId
};
