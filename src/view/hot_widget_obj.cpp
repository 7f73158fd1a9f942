/*
 * Passes the session's questions about the widget part under the pointer on to the widget, by the
 * part's id. Moving to another part changes only that id and the binding, never the widget or the
 * kind.
 */
#include "view/hot_widget_obj.h"

#include "app/shell/input_state.h"
#include "edit/edit_manager.h"
#include "edit/edit_menu_kind.h"
#include "ldraw/lines/line_path.h"
#include "view/edit_widget.h"

THotWidgetObj::THotWidgetObj(TEditManagerSession* session, TEditView* view, TEditWidget* widget, int kind,
                             int hotId)
    : THotIntObj(session, view), widget(widget), kind(kind), hotId(hotId)
{
}

void THotWidgetObj::retarget(TLinePath* path, int newHotId, TEditManagerSession* newSession, TEditView* newView)
{
    delete path;
    hotId = newHotId;
    bind(newSession, newView);
}

bool THotWidgetObj::takeChange()
{
    // lastHotId starts at 0, so a first part with id 0 reports no change.
    const bool changed = hotId != lastHotId;
    lastHotId = hotId;
    return changed;
}

void THotWidgetObj::describe(TInputState& state)
{
    if (!widget) return;
    widget->getHint(hotId, state.hint);
    widget->getCursorKind(hotId, state.cursorKind);
}

TMenuItem* THotWidgetObj::getContextMenu() { return editMan ? editMan->findEditMenu(emkWidget) : nullptr; }
