#pragma once
// TVNKPointMetaLine: a placed meta of a flexible part that marks one end of
// it, "start" or "end":
//   0 !VORNIK KEYWORD [group=start] [posOri=x y z a b c d e f g h i]
// PATH_ANCHOR, SPRING_POINT and SPRING_ANCHOR differ only in their keyword,
// kinds and description. A line whose group cannot be read is ignored.
#include "base/matrix.h"
#include "flex/flex_end_group.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKPointMetaLine : public TVornikMetaLine {
public:
    // metaId: PATH_ANCHOR (48), SPRING_POINT (50) or SPRING_ANCHOR (53).
    TVNKPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    int getHotKind() const override;
    bool isHotTrackable() const override;
    bool isPlaceable() const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;

    // A path anchor stands only in a path part that holds fewer than two
    // other active anchors.
    bool checkAllowedIn(TLDSubFile* target, TWideString* message) const override;
    bool infoTextNeedsPlacement() const override;

    // Writes the group and marks the line changed.
    void setGroup(int value);

    int group = fegStart;
    TMatrix posOri;
};
