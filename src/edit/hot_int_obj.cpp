/*
 * Supplies the neutral behaviour of a hot object and the parts its subclasses share: the tie to a
 * session and view, and the building of the hover hint. The hint is built from what the virtual
 * getPath and getPathLine answer, so a subclass that overrides both gets it without further code.
 * The session points back at the object through its hot and active slots, which the destructor has
 * to clear.
 */
#include "edit/hot_int_obj.h"

#include "base/matrix.h"
#include "base/vec3d.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/editor_views.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ldraw_color.h"

THotIntObj::THotIntObj(TEditManagerSession* session, TEditView* view) { bind(session, view); }

TLDLine* THotIntObj::getTargetLine() const { return nullptr; }
bool THotIntObj::tracks(const TLDLine*) const { return false; }

THotIntObj::~THotIntObj()
{
    if (!session) return;
    // Each slot is compared first, because the session may already hold another object there,
    // which must stay.
    if (session->hotIntObj == this) session->hotIntObj = nullptr;
    if (session->activeIntObj == this) session->activeIntObj = nullptr;
}

bool THotIntObj::takesPath() const { return false; }
bool THotIntObj::takeChange() { return false; }

void THotIntObj::hotChanged(bool redraw, bool)
{
    if (redraw && editMan) editMan->refreshEditWins();
}

void THotIntObj::handleInput(TInputState&) {}
void THotIntObj::describe(TInputState&) {}
bool THotIntObj::editProps() { return false; }
TMenuItem* THotIntObj::getContextMenu() { return nullptr; }
int THotIntObj::getKind() const { return 0; }
int THotIntObj::getHotId() const { return 0; }
TLDLine* THotIntObj::getPathLine() const { return nullptr; }
TLinePath* THotIntObj::getPath() const { return nullptr; }
TLDLine* THotIntObj::getTarget() const { return nullptr; }

void THotIntObj::bind(TEditManagerSession* newSession, TEditView* newView)
{
    view = newView;
    const TEditorViews* views = TEditorViews::current();
    // A given session wins over the view's own. Without a session, and with no view or no current
    // editor views, the object is left unbound, which the methods here check for.
    session = newSession ? newSession : (newView && views ? views->sessionOf(newView) : nullptr);
}

bool THotIntObj::getGroupHint(TWideString& text, bool gridLocal)
{
    TLinePath* path = getPath();
    TLDLine* line = getPathLine();
    if (!path || !line) return false;
    TItemGroup* group = session ? session->currentGroupOf(line) : nullptr;
    if (group) {
        text += TWideString("Group \"") + group->name + TWideString("\"");
        TMatrix placement;
        const bool placed = group->getMatrix(placement);
        TLDSubFile* groupSubFile = group->getSessionSubfile();
        // The first line of the path lies in the outermost sub-file. A group living deeper has its
        // placement carried up to that level, and its own sub-file is named in brackets.
        TLDSubFile* top = (*path)[0]->subFile;
        if (placed && groupSubFile && groupSubFile != top) {
            text += TWideString(" (") + getRefNameOf(groupSubFile, top) + TWideString(")");
            path->transformToTop(placement, groupSubFile, false);
        }
        // Sub-file and colour are left out for a group, so only the position follows its name.
        appendLocationText(nullptr, nullptr, placed ? &placement : nullptr, text, gridLocal);
        return false;
    }
    TMatrix placement;
    const bool placed = path->getPosOri(placement, nullptr);
    appendLocationText(line->getRefSubFile(), line->getColour(), placed ? &placement : nullptr, text,
                       gridLocal);
    return true;
}

// The separators are added only when text already holds something: a colour alone gives just its
// name, while a colour after a group name is joined with " in ".
bool THotIntObj::appendLocationText(TLDSubFile* subFile, TLDrawColor* colour, const TMatrix* posOri,
                                    TWideString& text, bool gridLocal)
{
    if (subFile) subFile->getStateText(session ? session->subFile : nullptr, text);
    if (colour) {
        if (!text.isEmpty()) text.append(" in ");
        TWideString colourText;
        colour->getHint(colourText);
        text += colourText;
    }
    if (posOri) {
        // Elements 12 to 14 of the matrix hold the translation; the rotation is not shown in the
        // hint.
        TVec3d pos(posOri->m[12], posOri->m[13], posOri->m[14]);
        if (gridLocal && session) pos = session->grid.world2LocalPos(pos);
        if (!text.isEmpty()) text.append(" at ");
        text += vec3dToStr(pos);
    }
    return true;
}
