#include "view/edit_view.h"

#include "edit/edit_manager_session.h"
#include "view/edit_win.h"

bool TEditView::beginMoveDrag(TInputState&, bool tellUser)
{
    if (!session || !session->checkCanEdit(false, tellUser)) return false;
    session->setPickMode(4);
    return true;
}

void TEditView::requestRedraw()
{
    if (editWin) editWin->requestRedraw();
}
