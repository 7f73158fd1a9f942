#include "edit/header_props_mutation.h"

#include <unordered_set>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/documents/sub_file_header_props.h"

std::unique_ptr<TSubFileHeaderProps> copyHeaderProps(const TSubFileHeaderProps& p)
{
    return std::make_unique<TSubFileHeaderProps>(p.fileName, p.name, p.description, p.author, p.user, p.theme,
                                                 p.category, p.scriptFile, p.license, p.cmdLine, p.fileType, p.keywords,
                                                 p.help, p.history, p.bfcCertify, p.syncName, p.userIsLDraw,
                                                 p.forceLineOrder, p.forceScript);
}

namespace {

bool sameHistory(const THistoryList& a, const THistoryList& b)
{
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); i++) {
        // The bracket style is part of what the line says.
        if (a[i].compare(b[i]) != 0 || a[i].userIsLDraw != b[i].userIsLDraw) return false;
    }
    return true;
}

bool sameHeader(const TSubFileHeaderProps& a, const TSubFileHeaderProps& b)
{
    const TWideString TSubFileHeaderProps::*texts[] = {
        &TSubFileHeaderProps::fileName, &TSubFileHeaderProps::name,       &TSubFileHeaderProps::description,
        &TSubFileHeaderProps::author,   &TSubFileHeaderProps::user,       &TSubFileHeaderProps::theme,
        &TSubFileHeaderProps::category, &TSubFileHeaderProps::scriptFile, &TSubFileHeaderProps::license,
        &TSubFileHeaderProps::cmdLine};
    for (auto text : texts) {
        if (!(a.*text == b.*text)) return false;
    }
    return a.fileType.equals(b.fileType) && a.keywords.sameAs(b.keywords, false, false) &&
           a.help.sameAs(b.help, false, false) && sameHistory(a.history, b.history) && a.bfcCertify == b.bfcCertify &&
           a.syncName == b.syncName && a.userIsLDraw == b.userIsLDraw;
}

// The end of a sub-file's header: its first active line that is no header line.
int headerRegionEnd(TLDSubFile* subFile)
{
    const int end = subFile->getUserContentEnd(false);
    int at = 0;
    while (at < end) {
        const TLDLine* line = subFile->getLine(at);
        if (line->state == lsActive && !line->isHeaderLine(at, end, false)) break;
        at++;
    }
    return at;
}

}  // namespace

THeaderPropsMutation::THeaderPropsMutation(TLDSubFile* subFile, const TSubFileHeaderProps& props)
    : subFile(subFile), oldProps(std::make_unique<TSubFileHeaderProps>()), newProps(copyHeaderProps(props))
{
    oldProps->readFrom(subFile, false);
    snapshotRegion();
}

THeaderPropsMutation::~THeaderPropsMutation() = default;

void THeaderPropsMutation::apply() { subFile->applyHeaderProps(newProps.get(), false); }

bool THeaderPropsMutation::undo()
{
    restoreRegion();
    return subFile->applyHeaderProps(oldProps.get(), false);
}

void THeaderPropsMutation::snapshotRegion()
{
    const int end = headerRegionEnd(subFile);
    for (int at = 0; at < end; at++) {
        TLDLine* line = subFile->getLine(at);
        regionBefore.push_back({line, line->state == lsActive});
    }
}

void THeaderPropsMutation::restoreRegion()
{
    // The header adds header lines only, so its content still starts at the
    // first other line. Lines other edits have since deleted are passed over
    // unread: only the lines the header holds now are looked at.
    const int end = headerRegionEnd(subFile);
    std::unordered_set<const TLDLine*> present;
    for (int i = 0; i < end; i++) present.insert(subFile->getLine(i));
    std::unordered_set<const TLDLine*> known;
    for (const TRegionLine& entry : regionBefore) known.insert(entry.line);
    // What the edit added to the header leaves it again.
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (!known.count(line) && line->state == lsActive) line->setRemoved(true, true, false);
    }
    bool moved = false;
    int place = 0;
    for (const TRegionLine& entry : regionBefore) {
        if (!present.count(entry.line)) continue;
        // Every line in front of the place is in place already: this one stands there or behind it.
        if (entry.line->index != place) {
            subFile->file->moveLine(subFile, entry.line->index, place);
            moved = true;
        }
        place++;
        const bool active = entry.line->state == lsActive;
        if (active && !entry.active) entry.line->setRemoved(true, true, false);
        if (!active && entry.active && entry.line->state == lsRemoved) entry.line->setRemoved(false, true, false);
    }
    // Moving lines changes what the file says without changing a line.
    if (moved) subFile->file->markLineChanged(nullptr);
    subFile->headerInfo.markDirty();
}

bool THeaderPropsMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return files.indexOf(subFile->file) >= 0;
}

bool THeaderPropsMutation::changedNothing() const
{
    // Official order may have moved lines whose texts stay.
    if (newProps->forceLineOrder) return false;
    TSubFileHeaderProps now;
    now.readFrom(subFile, false);
    return sameHeader(now, *oldProps);
}
