#pragma once
// TLDStepMetaLine: "0 STEP" and "0 ROTSTEP", the lines that end a building step;
// a ROTSTEP also sets the viewing rotation of the steps that follow.
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/ld_rot_step_info.h"

class TLDStepMetaLine : public TLDMetaLine {
public:
    // Meta id 2; mode ABS until parsed when the keyword was "ROTSTEP", else STEP.
    TLDStepMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                    bool rotStep = false);

    // STEP ignores its text; ROTSTEP reads END or angles and a mode word.
    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // Mode ABS for item kinds 14 and 0, else a plain STEP.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    bool isStep() const override;
    void getDescription(TWideString& out) const override;
    // Refused in data sub-files and in sub-files with generated content.
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    // Governed by the strip-steps copy and paste options.
    bool isAllowedForPaste(const TCopyPasteOptions& options, bool copying) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // A ROTSTEP exactly when the mode is above 0.
    bool isRotStep() const { return rotStep.mode > rsmStep; }

    TLDRotStepInfo rotStep;
};
