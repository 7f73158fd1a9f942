#include "flex/vnk_point_meta_line.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "flex/path_part_rules.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

struct TPointKind {
    int metaId;
    int keyword;
    int itemKind;
    int hotKind;
    const char* description;
};

constexpr TPointKind pointKinds[] = {
    {miPathAnchor, kwPathAnchor, ikPathAnchor, hkPathAnchor, "Path anchor meta."},
    {miSpringPoint, kwSpringPoint, ikSpringPoint, hkSpringPoint, "Spring point meta."},
    {miSpringAnchor, kwSpringAnchor, ikSpringAnchor, hkSpringAnchor, "Spring anchor meta."},
};

const TPointKind* kindOf(int metaId)
{
    for (const TPointKind& kind : pointKinds) {
        if (kind.metaId == metaId) return &kind;
    }
    return nullptr;
}

constexpr int maxPathAnchors = 2;

}  // namespace

TVNKPointMetaLine::TVNKPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TVornikMetaLine(file, text, subFile, metaId, false)
{
}

TLDLine* TVNKPointMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKPointMetaLine(file, TWideString(), subFile, getMetaId());
}

TWideString TVNKPointMetaLine::getMetaKeyword() const
{
    const TPointKind* kind = kindOf(getMetaId());
    return kind ? keywordText(kind->keyword) : TWideString();
}

int TVNKPointMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool)
{
    if (!list.enumIO(load, TWideString("group"), group, flexEndGroupNames, flexEndGroupCount, fegUnknown)) {
        group = fegUnknown;
    }
    list.matrixIO(load, TWideString("posOri"), posOri, &posOri, false, flexPosOriDecimals, true, true);
    if (load && group == fegUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Group unknown or not supported, meta will be ignored.");
        }
        state = lsUnusable;
    }
    return 1;
}

int TVNKPointMetaLine::getItemKind() const
{
    const TPointKind* kind = kindOf(getMetaId());
    return kind ? kind->itemKind : ikNone;
}

void TVNKPointMetaLine::getDescription(TWideString& out) const
{
    const TPointKind* kind = kindOf(getMetaId());
    out = kind ? TWideString(kind->description) : TWideString();
}

int TVNKPointMetaLine::getHotKind() const
{
    const TPointKind* kind = kindOf(getMetaId());
    return kind ? kind->hotKind : hkNothing;
}

bool TVNKPointMetaLine::isHotTrackable() const { return true; }
bool TVNKPointMetaLine::isPlaceable() const { return true; }
TMatrix* TVNKPointMetaLine::getPosOri() { return &posOri; }

void TVNKPointMetaLine::setPosOri(const TMatrix& placement)
{
    posOri = placement;
    markChanged();
    notifySubFileChanged(true);
}

void TVNKPointMetaLine::setGroup(int value)
{
    group = value;
    markChanged();
    notifySubFileChanged(true);
}

bool TVNKPointMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    if (getMetaId() != miPathAnchor) return true;
    if (!checkInPathPart(target, message)) return false;
    TGrowArray<TLDLine*> anchors;
    target->contentHandler->listMetas(miPathAnchor, anchors);
    int others = 0;
    for (TLDLine* anchor : anchors) others += anchor != this ? 1 : 0;
    if (others < maxPathAnchors) return true;
    if (message) *message = TWideString("Maximum number of path anchors present.");
    return false;
}

bool TVNKPointMetaLine::infoTextNeedsPlacement() const { return false; }
