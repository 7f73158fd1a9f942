#include "flex/vnk_cap_meta_line.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "edit/hot_int_obj.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

constexpr const char* groupNames[] = {"start", "end"};
constexpr int groupCount = 2;
constexpr int posOriDecimals = 3;
constexpr int inheritedCode = 16;

}  // namespace

TVNKCapMetaLine::TVNKCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TVornikMetaLine(file, text, subFile, metaId, false)
{
}

TWideString TVNKCapMetaLine::getMetaKeyword() const
{
    return keywordText(getMetaId() == miPathCap ? kwPathCap : kwSpringCap);
}

int TVNKCapMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    if (!list.enumIO(load, TWideString("group"), group, groupNames, groupCount, fegUnknown, true)) {
        group = fegUnknown;
    }
    list.intIO(load, TWideString("color"), colourCode, colourCode);
    list.matrixIO(load, TWideString("posOri"), posOri, &posOri, false, posOriDecimals, true, true);
    if (!load) part.syncName();
    TWideString name = part.name;
    list.strIO(load, TWideString("part"), name, name);
    if (load) part.setNameText(name);
    ioOwnParams(list, load, getDecimalCount(forFile));
    if (load && group == fegUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Group unknown or not supported, meta will be ignored.");
        }
        state = lsUnusable;
    }
    return 1;
}

int TVNKCapMetaLine::getItemKind() const { return ikRef; }

void TVNKCapMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(getMetaId() == miPathCap ? "Path cap meta." : "Spring cap meta.");
}

int TVNKCapMetaLine::getHotKind() const { return getMetaId() == miPathCap ? hkPathCap : hkSpringCap; }
bool TVNKCapMetaLine::isHotTrackable() const { return true; }
bool TVNKCapMetaLine::isPlaceable() const { return true; }
bool TVNKCapMetaLine::hasColour() const { return true; }
TMatrix* TVNKCapMetaLine::getPosOri() { return &posOri; }

void TVNKCapMetaLine::setPosOri(const TMatrix& placement)
{
    posOri = placement;
    markChanged();
    notifySubFileChanged(true);
}

TLDrawColor* TVNKCapMetaLine::getColour() const
{
    if (!libMan || isInheritedCode(static_cast<unsigned>(colourCode))) return nullptr;
    return libMan->getColor(colourCode, true);
}

void TVNKCapMetaLine::setColour(TLDrawColor* colour, bool quiet)
{
    colourCode = colour ? static_cast<int>(colour->code) : inheritedCode;
    if (!quiet) markChanged();
}

void TVNKCapMetaLine::handleNotification(TEvent* event) { part.handleNotification(event); }
bool TVNKCapMetaLine::isRef() const { return true; }
TLDSubFile* TVNKCapMetaLine::getRefSubFile() const { return part.subFile; }

void TVNKCapMetaLine::setRefSubFile(TLDSubFile* newSubFile) { part.setSubFile(newSubFile, false); }

void TVNKCapMetaLine::getRefNameText(const TWideString& name) { part.setNameText(name); }
TWideString TVNKCapMetaLine::getRefName() const { return part.name; }

void TVNKCapMetaLine::setRefName(TLogContext* log)
{
    if (part.name.isEmpty()) return;
    const TWideString name = part.name;
    part.setName(name, log, true);
}

void TVNKCapMetaLine::setRefNameQuiet(const TWideString& name) { part.setName(name, nullptr, false); }
void TVNKCapMetaLine::resolveRef() { part.syncName(); }
