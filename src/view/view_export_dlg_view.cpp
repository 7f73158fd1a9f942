#include "view/view_export_dlg_view.h"

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "export/export_macros.h"
#include "view/edit_view.h"

bool TViewExportDlgView::inAnimationMode() const { return view.session && view.session->interactionMode == imAni; }

TWideString TViewExportDlgView::expandExportPath(const TWideString& text) const
{
    return expandExportMacros(text, view.session ? view.session->subFile : nullptr);
}

TWideString& TViewExportDlgView::lastPovIncludeDir()
{
    // Without an edit manager a picked folder is kept for this dialog only.
    static TWideString unkept;
    return editMan ? editMan->lastUsedPovInclDir : unkept;
}
