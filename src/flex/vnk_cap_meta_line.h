#pragma once
// TVNKCapMetaLine: the base of PATH_CAP and SPRING_CAP, an LDraw part placed
// at one end of a flexible part in its own colour:
//   0 !VORNIK KEYWORD [group=start] [color=16] [posOri=x y z a b c d e f g h i] [part=name.dat] ...
// The part name resolves like the name of a reference line; colours 16 and 24
// stand for the colour the flexible part is drawn in.
#include "base/matrix.h"
#include "flex/vnk_point_meta_line.h"
#include "ldraw/lines/ld_sub_file_ref.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKCapMetaLine : public TVornikMetaLine {
public:
    // metaId: PATH_CAP (47) or SPRING_CAP (52).
    TVNKCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    TWideString getMetaKeyword() const override;
    // "group", then "color", "posOri" and "part"; the kind's own keys follow.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    int getHotKind() const override;
    bool isHotTrackable() const override;
    bool isPlaceable() const override;
    bool hasColour() const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;
    TLDrawColor* getColour() const override;
    void setColour(TLDrawColor* colour, bool quiet) override;

    void handleNotification(TEvent* event) override;
    bool isRef() const override;
    TLDSubFile* getRefSubFile() const override;
    void setRefSubFile(TLDSubFile* subFile) override;
    void getRefNameText(const TWideString& name) override;
    TWideString getRefName() const override;
    void setRefName(TLogContext* log) override;
    void setRefNameQuiet(const TWideString& name) override;
    void resolveRef() override;

    int group = fegStart;
    int colourCode = 16;
    TMatrix posOri;
    TLDSubFileRef part{this};

protected:
    // The keys behind the part name.
    virtual void ioOwnParams(TIniKeyList& list, bool load, int decimals) = 0;
};
