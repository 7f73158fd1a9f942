#include "edit/editor_views.h"

#include "base/installed_slot.h"

namespace {

// Written at start-up, before the editor is built; read on the GUI thread.
TInstalledSlot<TEditorViews*> installedViews;

}  // namespace

TEditorViews* TEditorViews::current() { return installedViews.get(); }

void TEditorViews::install(TEditorViews* views) { installedViews.install(views); }
