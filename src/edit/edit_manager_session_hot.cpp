// The hot interaction object of a session: made for what the pointer is over,
// retargeted while it stays over the same kind, and released at a safe point.
#include <algorithm>
#include <iterator>

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_menu_kind.h"
#include "edit/flex_hot_obj.h"
#include "edit/hot_int_obj.h"
#include "edit/hot_line_obj.h"
#include "edit/hot_spot_obj.h"
#include "edit/path_anchor_hot_obj.h"
#include "edit/path_point_hot_obj.h"
#include "edit/session_event.h"
#include "edit/snap_hot_object.h"
#include "edit/vnk_marker_hot_obj.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "render/render_manager.h"

namespace {

// The hot kinds whose objects stand for a line reached through a path.
constexpr int lineHotKinds[] = {hkRefLine,  hkMarker,      hkPathPoint,     hkPathCap,   hkPathAnchor, hkPathSkin,
                                hkSpringPoint, hkSpringSection, hkSpringCap, hkSpringAnchor, hkSnapMeta};

bool hotTrackingRedraw() { return renMan && renMan->editHotTracking(); }

}  // namespace

// ---- hot interaction objects ----

THotIntObj* TEditManagerSession::makeHotIntObj(TLDLine* target, int kind, int hotId, TEditView* view,
                                               TLinePath*& path)
{
    if (kind == hkPathDeadSpace || kind == hkSpringPlaceHolder) return new THotSpotObj(this, view, kind, target);
    // The editing pin, the edit rectangle and the information boxes make
    // their objects with their views.
    if (std::find(std::begin(lineHotKinds), std::end(lineHotKinds), kind) == std::end(lineHotKinds)) return nullptr;
    if (!path) path = new TLinePath();
    if (path->count == 0 && target) path->add(target);
    TLinePath* handed = path;
    path = nullptr;
    if (kind == hkMarker) return new TVNKMarkerHotObj(this, view, handed, hotId);
    if (kind == hkSnapMeta) return new TSnapHotObject(this, view, handed);
    if (kind == hkPathPoint) return new TPathPointHotObj(this, view, handed, hotId);
    if (kind == hkPathAnchor) return new TPathAnchorHotObj(this, view, handed, 0);
    if (kind == hkSpringPoint || kind == hkSpringAnchor || kind == hkSpringSection || kind == hkSpringCap ||
        kind == hkPathCap || kind == hkPathSkin) {
        return new TFlexHotObj(this, view, handed, 0);
    }
    // Other lines learn the hot id when they are retargeted.
    return new THotLineObj(this, view, handed, 0);
}

THotIntObj* TEditManagerSession::setHotIntObj(TLDLine* target, int kind, int hotId, TEditView* view,
                                              TLinePath* path)
{
    std::unique_ptr<TLinePath> offered(path);
    if (kind == hkNothing) {
        changeHotIntObj(nullptr);
        return hotIntObj;
    }
    if (hotIntObj && hotIntObj->getKind() == kind) {
        if (!offered) offered = std::make_unique<TLinePath>();
        if (offered->count == 0 && target) offered->add(target);
        hotIntObj->retarget(offered.release(), hotId, this, view);
        changeHotIntObj(hotIntObj);
        return hotIntObj;
    }
    THotIntObj* made = nullptr;
    if (kind > hkSnapMeta || kind < 0) {
        logMsg(logMainContext, logLevelError,
               "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync enum "
               "handling.",
               "TEditManagerSession::setHotIntObj");
    } else if (kind != hkNotTrackable && kind != hkUnused) {
        TLinePath* raw = offered.release();
        made = makeHotIntObj(target, kind, hotId, view, raw);
        offered.reset(raw);
    }
    changeHotIntObj(made);
    return hotIntObj;
}

void TEditManagerSession::changeHotIntObj(THotIntObj* object)
{
    const bool redraw = hotTrackingRedraw();
    if (object == hotIntObj) {
        if (!object || !object->takeChange()) return;
        object->hotChanged(redraw, false);
    } else {
        THotIntObj* old = hotIntObj;
        if (old) {
            old->hotChanged(redraw, true);
            if (old != activeIntObj && releasedIntObjs.indexOf(old) < 0) delete old;
        }
        hotIntObj = object;
        if (object && object->takeChange()) object->hotChanged(redraw, false);
    }
    if (!eventHub) return;
    TSessionEvent event(hubChannelHotIntObj, this);
    event.p2 = hotIntObj ? hotIntObj->getPath() : nullptr;
    eventHub->post(&event);
}

void TEditManagerSession::setHotIntObjFromPath(const TLinePath* path)
{
    TLDLine* line = path && path->count > 0 ? (*path)[path->count - 1] : nullptr;
    const int kind = line ? line->getHotKind() : hkNotTrackable;
    if (!line || kind == hkNotTrackable || kind == hkNothing) {
        changeHotIntObj(nullptr);
        return;
    }
    setHotIntObj(line, kind, 0, nullptr, new TLinePath(*path));
}

void TEditManagerSession::setActiveIntObj(THotIntObj* object)
{
    if (object == activeIntObj) return;
    releaseActiveIntObj();
    activeIntObj = object;
}

void TEditManagerSession::releaseActiveIntObj()
{
    THotIntObj* active = activeIntObj;
    if (!active) return;
    if (releasedIntObjs.indexOf(active) < 0) releasedIntObjs.add(std::unique_ptr<THotIntObj>(active));
    if (active == hotIntObj) {
        active->hotChanged(hotTrackingRedraw(), true);
        hotIntObj = nullptr;
    }
    activeIntObj = nullptr;
}

void TEditManagerSession::purgeReleased()
{
    // Deleting an object clears the slots that point at it, which may touch the
    // list; take the objects out first.
    TOwningArray<THotIntObj> released;
    released.swap(releasedIntObjs);
}

void TEditManagerSession::forgetHotId(int hotId)
{
    if (hotIntObj && hotIntObj->getHotId() == hotId) hotIntObj = nullptr;
    if (activeIntObj && activeIntObj->getHotId() == hotId) activeIntObj = nullptr;
}

void TEditManagerSession::idleProcess()
{
    purgeReleased();
    if (waiting) return;
    reportLoadCorrections();
    // A circular reference is cut when the tree is first checked, as its
    // first drawing after the session became ready does: it is told then.
    reportLoadProblems();
    if (!missingCheckPending) return;
    missingCheckPending = false;
    checkMissingFiles(false);
}

bool TEditManagerSession::reportLoadCorrections()
{
    TLDFile* file = subFile ? subFile->file : nullptr;
    TWideString counts;
    if (!file || !file->takeLoadCorrections(counts)) return false;
    // What was corrected is in the document now, unsaved: the file asks to
    // be saved when it is left.
    file->mainChanged = true;
    TWideString text(strFormat("Loading \"%s\" corrected:\n", file->fileName.toUTF8().c_str()), true);
    text += counts;
    text += TWideString("\nSaving the file keeps the corrections.");
    if (envMan) envMan->runMessage(text, TWideString("Notice"));
    return true;
}

TMenuItem* TEditManagerSession::getContextMenu()
{
    if (activeIntObj) {
        if (TMenuItem* menu = activeIntObj->getContextMenu()) return menu;
    }
    if (hotIntObj) {
        if (TMenuItem* menu = hotIntObj->getContextMenu()) return menu;
    }
    selection.update();
    if (selection.itemCount() == 0 || !editMan) return nullptr;
    return editMan->findEditMenu(emkSelection);
}
