#pragma once
// TVNKCapMetaLine: the base of PATH_CAP and SPRING_CAP, an LDraw part placed
// at one end of a flexible part in its own colour:
//   0 !VORNIK KEYWORD [group=start] [color=16] [posOri=x y z a b c d e f g h i] [part=name.dat] ...
#include "base/grow_array.h"
#include "base/matrix.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_ref_meta_line.h"

class TContentHandler;

class TVNKCapMetaLine : public TVNKRefMetaLine {
public:
    // metaId: PATH_CAP (47) or SPRING_CAP (52).
    TVNKCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    TWideString getMetaKeyword() const override;
    // "group", then "color", "posOri" and "part"; the kind's own keys follow.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    // The property dialog of its kind; one undo step when accepted.
    bool createPropertyPanel(TEditManagerSession* session) override;
    void getDescription(TWideString& out) const override;
    int getHotKind() const override;
    bool isHotTrackable() const override;
    bool isPlaceable() const override;
    bool isScalable() const override;
    bool infoTextNeedsPlacement() const override;
    // A path cap stands only in a path part, a spring cap in a spring part.
    bool checkAllowedIn(TLDSubFile* target, TWideString* message) const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;

    // Whether the kind writes the part by copying its references; false here.
    virtual bool getInlineRef() const;
    // Copying applies: the kind asks for it and the resolved part holds
    // references only.
    bool usesInlineRef() const;
    // The part, once, into the list of donors to credit when it is copied.
    void collectInlinedPart(TGrowArray<TLDSubFile*>& list) const;
    // Writes the part into the handler's generated block: its references
    // moved by posOri (behind an INVERTNEXT for a clockwise part) when
    // copied, else one reference; nothing while the part is unresolved.
    void writeGeneratedRefs(TContentHandler& handler) const;

    int group = fegStart;
    TMatrix posOri;

protected:
    // The keys behind the part name.
    virtual void ioOwnParams(TIniKeyList& list, bool load, int decimals) = 0;
};
