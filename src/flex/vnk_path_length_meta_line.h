#pragma once
// TVNKPathLengthMetaLine: PATH_LENGTH, one admissible length of a path part,
//   0 !VORNIK PATH_LENGTH [lenTarget=200] [lenMargin=5%] [partName=name.dat] [partDescr=text]
// A target of 0 admits any length. The path picks the length its curve fits
// (or the nearest) and fits its skins to that target.
#include <string>

#include "flex/path_length_fit.h"
#include "flex/path_length_props.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKPathLengthMetaLine : public TVornikMetaLine {
public:
    TVNKPathLengthMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    TWideString getMetaKeyword() const override;
    // The four keys in table order; after reading, the corrections.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    // Refused outside a path part.
    bool checkAllowedIn(TLDSubFile* target, TWideString* message) const override;

    // A target in percent or below 0 becomes 0 LDraw units; a margin wider
    // than the target becomes 0 in its unit. True when nothing was corrected.
    bool autoCorrect();
    void getProps(TPathLengthProps& out) const { out = props; }
    // Writes the values; with mark the line counts as changed by editing.
    void setProps(const TPathLengthProps& values, bool mark);
    // The constraint as the path's length fit reads it.
    TPathLengthSpec spec() const;
    // Whether a curve of the length (LDraw units) fits the target.
    TPathLengthSpec::TFit fit(double length) const { return spec().fitTest(length); }
    // "200", "80mm (name.dat)" or "All lengths", for lists and messages.
    std::string getLabel() const;

    TPathLengthProps props;

private:
    // The margin in LDraw units (a percentage of the target).
    double marginLDU() const;
};
