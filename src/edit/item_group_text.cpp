// The selection written as LDraw text, for the clipboard: the lines as saving
// writes them, placed and coloured as they show in the session's sub-file,
// with the copy options applied.
#include <algorithm>
#include <memory>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/wide_string_list.h"
#include "edit/item_group.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_list.h"
#include "library/copy_paste_options.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"
#include "library/paste_transform.h"

namespace {

struct TTextEntry {
    TLDLine* line;
    TMatrix matrix;        // the line's placement in the group's sub-file
    TLDrawColor* colour;   // the colour it shows in; null for lines without one
    bool moved;            // differs from the line's own placement or colour
};

void addEntry(std::vector<TTextEntry>& out, const TLinePath& path)
{
    if (path.count == 0) return;
    TLDLine* line = path[path.count - 1];
    TTextEntry entry{line, TMatrix(), nullptr, false};
    const TMatrix* own = line->getPosOri();
    if (own) {
        path.getPosOri(entry.matrix, nullptr);
        entry.moved = !entry.matrix.sameAs(*own, 8);
    }
    if (line->hasColour()) {
        entry.colour = path.getEffectiveColour(nullptr);
        entry.moved = entry.moved || entry.colour != line->getColour();
    }
    out.push_back(entry);
}

// The text of an entry: the line's own saved text, or, where the entry places
// or colours it otherwise, the text of a detached copy that does.
TWideString entryText(const TTextEntry& entry)
{
    TWideString text;
    if (!entry.moved) {
        entry.line->getLineText(text, true, false);
        return text;
    }
    std::unique_ptr<TLDLine> copy(entry.line->duplicate(entry.line->getPosOri() ? &entry.matrix : nullptr,
                                                        entry.colour, nullptr, nullptr));
    copy->getLineText(text, true, true);
    return text;
}

}  // namespace

int TItemGroup::writeAsLDrawText(TWideStringList& out, bool flat, bool userOptions)
{
    std::vector<TTextEntry> entries;
    for (const TGroupItem* item : items) {
        if (!item->isGroup()) {
            addEntry(entries, item->path);
            continue;
        }
        if (flat) continue;
        TOwningArray<TGroupItem> inner;
        item->nested->flattenItems(inner);
        for (const TGroupItem* innerItem : inner) {
            TLinePath path = item->path;
            path.append(innerItem->path);
            addEntry(entries, path);
        }
    }
    if (entries.empty()) return 0;
    TLDLine* mainLine = getMainLine();

    TCopyPasteOptions options;
    options.setPlainCopy();
    if (userOptions && libMan) {
        TLineList lines;
        for (const TTextEntry& entry : entries) lines.add(entry.line);
        // The answers given are the standing ones for the next copy.
        TCopyPasteOptions& standing = libMan->copyPasteOptions;
        standing.prepareCopy(lines, mainLine);
        if (standing.anyApplies() &&
            !(envMan && envMan->runCopyPasteCfgDlg(standing, TLDEnvironment::copyPasteModeCopy))) {
            return 0;
        }
        options = standing;
    }
    auto isMain = [mainLine](const TTextEntry& entry) { return entry.line == mainLine; };
    if (TCopyPasteOptions::applies(options.copyMoveMainLine)) {
        std::stable_partition(entries.begin(), entries.end(), isMain);
    }
    std::erase_if(entries, [&options](const TTextEntry& entry) { return !entry.line->isAllowedForPaste(options, true); });

    bool correctPosition = TCopyPasteOptions::applies(options.copyCorPos);
    bool correctOrientation = TCopyPasteOptions::applies(options.copyCorOri);
    const auto main = std::find_if(entries.begin(), entries.end(), isMain);
    if ((correctPosition || correctOrientation) && main != entries.end() && main->line->getPosOri()) {
        TMatrix correction;
        const TMatrix mainMatrix = main->matrix;
        const bool correct = calcPasteTransform(&mainMatrix, correctPosition, correctOrientation, correction, nullptr,
                                                nullptr);
        for (TTextEntry& entry : entries) {
            if (!entry.line->getPosOri()) continue;
            if (entry.line == mainLine) {
                stripPosOriAndCombine(&entry.matrix, correctPosition, correctOrientation, nullptr, nullptr);
            } else if (correct) {
                entry.matrix.setMul(entry.matrix, correction);
            }
            entry.moved = true;
        }
    }
    for (const TTextEntry& entry : entries) out.add(entryText(entry));
    return static_cast<int>(entries.size());
}
