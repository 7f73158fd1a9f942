#pragma once
// TModelInfoPanel: the information panel of a model's editing session: parts,
// sub-models and colours of the selection, of the current step and of the
// whole model, and the model's size.
#include "view/info_panel.h"

class TLDSubFile;

class TModelInfoPanel : public TInfoPanel {
public:
    explicit TModelInfoPanel(TLDSubFile* subFile) : subFile(subFile) {}

    // The step counts follow the current step.
    bool onStepChanged(TEvent* event) override;

    TLDSubFile* subFile;   // not owned

protected:
    // The counts of the sub-file, at the current session's step and with its
    // selection.
    void fillRows(int& y) override;

private:
    // A header and its gap; y advances past them.
    void addGroupHeader(int& y, const char* caption);
    // A header with the rows of the selection (only while something is
    // selected), the step and the model.
    void addScopeGroup(int& y, const char* caption, bool withSelection, const TWideString& selection,
                       const TWideString& step, const TWideString& model);
};
