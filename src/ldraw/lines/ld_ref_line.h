#pragma once
// TLDRefLine: the LDraw type-1 line: a colour, a placement and the name of the
// sub-file placed (a library part or a sub-model of the same document). Drawing,
// picking, region selection and the box and snap queries descend into the
// referenced sub-file under the line's placement.
#include <memory>

#include "base/bounding_box.h"
#include "base/matrix.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_sub_file_ref.h"

class TLDRefLine : public TLDLine {
public:
    // Colour 16, identity placement, empty unlinked reference, stale box.
    TLDRefLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // ---- overrides, in slot order ----
    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    void handleNotification(TEvent* event) override;
    TLDLine* duplicate(const TMatrix* posOri, TLDrawColor* colour, TLDFile* file,
                       TLDSubFile* subFile) override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    // Format 1 leaves the placement out.
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    bool isHotTrackable() const override;
    void invalidateCache() override;
    bool isPolygon() const override;
    int getItemKind() const override;
    bool isInPartEditing() const override;
    bool isModelRef() const override;
    bool isPlaceable() const override;
    bool renderSnapInfo(TLDRenderWalk* helper, const TMatrix& posOri,
                        TLDrawColor* colour) override;
    bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour) override;
    bool getBoundingBox(TBoundingBox*& box) override;
    bool addToBoundingBox(TBoundingBox& box, const TMatrix* posOri) override;
    bool collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix* posOri,
                         bool exact) override;
    int getHotKind() const override;
    bool refersToPart(TLDSubFile*& subFile) const override;
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    bool pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper) override;
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper,
                       const TMatrix* posOri) override;
    void getDescription(TWideString& out) const override;
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    bool isAllowedForPaste(const TCopyPasteOptions& options, bool copying) const override;
    bool isObject() const override;
    bool becomesMainSelection() const override;
    bool isRef() const override;
    TLDSubFile* getRefSubFile() const override;
    void setRefSubFile(TLDSubFile* subFile) override;
    void getRefNameText(const TWideString& name) override;
    TWideString getRefName() const override;
    void setRefName(TLogContext* log) override;
    void setRefNameQuiet(const TWideString& name) override;
    void resolveRef() override;
    bool hasColour() const override;
    bool isColourEditable() const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;
    bool isScalable() const override;
    TLDrawColor* getColour() const override;
    void setColour(TLDrawColor* colour, bool quiet) override;
    bool isAllowedInTexMap() const override;
    bool isTexMapNextTarget() const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // ---- reference branch ----
    // The referenced sub-file changed: the box is stale and the own sub-file's
    // content changed.
    virtual void onRefChanged();

    // Generators: colour code, placement and linked sub-file; the colour record
    // is not touched and nothing is announced.
    void setRef(int newColourCode, const TMatrix& newPosOri, TLDSubFile* refSubFile);
    // Colour code, placement and an unresolved name.
    void setRefByName(int newColourCode, const TMatrix& newPosOri, const TWideString& name);
    // fromCode: the record follows the code; else the code follows the record.
    void syncColour(bool fromCode);
    // Position among the active lines of the same type and meta id in the
    // sub-file's user content; -1 when not found.
    int getRefIndex() const;

    // The embedded reference tells its line when it changed.
    class TOwnRef : public TLDSubFileRef {
    public:
        using TLDSubFileRef::TLDSubFileRef;
        void onChanged() override;
    };

    TOwnRef ref;                       // name and link of the referenced sub-file
    int colourCode = 16;
    TLDrawColor* colour = nullptr;     // the code's record; not owned
    TMatrix posOri;                    // identity in a new line
    bool inverted = false;             // an INVERTNEXT applies (BFC processing)
    bool counterClockwise = true;      // winding in force here (BFC processing)
    // The referenced box under the placement; made when first asked for, as
    // the lines of library parts rarely are.
    std::unique_ptr<TBoundingBox> box;
    bool boxStale = true;

private:
    // The placement applied first, then the given matrix (or the placement alone).
    TMatrix combined(const TMatrix* posOri) const;
    // Reads and repairs the orientation; false when it stays singular.
    bool checkMatrix(TLogContext* log);
    // The name as written: the linked sub-file's name as seen from this line's
    // sub-file (it follows renames), else the name text.
    TWideString currentName() const;
    // The colour handed down: the caller's for colour 16, else the line's.
    TLDrawColor* passedColour(TLDrawColor* inherited) const;
    // Rebuilds the cached box from the referenced sub-file.
    void rebuildBox();
};
