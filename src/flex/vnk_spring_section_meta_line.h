#pragma once
// TVNKSpringSectionMetaLine: SPRING_SECTION, one stretch of a spring's coil,
//   0 !VORNIK SPRING_SECTION [windingCnt=5] [proportion=1]
// The sections follow each other from the start point to the end point in
// line order.
#include <memory>

#include "flex/spring_section_props.h"
#include "ldraw/lines/vornik_meta_line.h"

class TRenderData;

class TVNKSpringSectionMetaLine : public TVornikMetaLine {
public:
    TVNKSpringSectionMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);
    ~TVNKSpringSectionMetaLine() override;

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    int getHotKind() const override;
    bool isHotTrackable() const override;
    bool isPlaceable() const override;
    // Placed along its part, never on its own in a model.
    bool isModelRef() const override;
    bool isFlexShapeItem() const override;
    // Its number in the spring's section list (1-based, negative for the last).
    void setListIndex(int index, bool isLast) override;
    // Its number, share and windings, without a placement.
    bool infoTextNeedsPlacement() const override;
    void writeInfoText(TInfoLineSink& panel) override;
    // The spring's wire colour, shared by every section: its CONTENT line's
    // wCol (null for the inherited 16 and 24). Setting it recolours the coil.
    TLDrawColor* getColour() const override;
    void setColour(TLDrawColor* colour, bool quiet) override;
    // The spring section dialog; one undo step when accepted.
    bool createPropertyPanel(TEditManagerSession* session) override;

    void getProps(TSpringSectionProps& out) const { out = props; }
    // Writes the values (fixed as reading fixes them) and marks the line changed.
    void setProps(const TSpringSectionProps& values);

    TSpringSectionProps props;
    int listNumber = 0;
    // The section's stretch of the coil, built by the spring's preparation.
    std::unique_ptr<TRenderData> mesh;
};
