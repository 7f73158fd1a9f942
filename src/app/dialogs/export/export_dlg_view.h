#pragma once
// TExportDlgView: the edit view an export's dialog is for, as the POV-Ray
// dialog needs it: whether an animation is being exported, the destination's
// placeholders expanded for the view's document, and the folder the include
// file picker last used. The views implement it.
#include "base/wide_string.h"

class TExportDlgView {
public:
    virtual ~TExportDlgView() = default;

    virtual bool inAnimationMode() const = 0;
    virtual TWideString expandExportPath(const TWideString& text) const = 0;
    // Kept by the edit manager between runs.
    virtual TWideString& lastPovIncludeDir() = 0;
};
