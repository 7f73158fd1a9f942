#pragma once
// TViewExportDlgView: an edit view as its export dialogs see it: whether its
// session plays an animation, the destination's placeholders expanded for
// the view's document, and the folder the include file picker last used,
// which the edit manager keeps between runs and in its settings.
#include "app/dialogs/export/export_dlg_view.h"

class TEditView;

class TViewExportDlgView : public TExportDlgView {
public:
    explicit TViewExportDlgView(TEditView& view) : view(view) {}

    bool inAnimationMode() const override;
    TWideString expandExportPath(const TWideString& text) const override;
    TWideString& lastPovIncludeDir() override;

private:
    TEditView& view;
};
