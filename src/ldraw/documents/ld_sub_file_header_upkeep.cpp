// Header meta lines kept in step with a list held elsewhere (keywords, help
// texts, history), and the empty lines that only serve the layout. Values
// that become empty remove their lines (state 5) so that an undo can bring
// them back.
#include <algorithm>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/history_list.h"
#include "ldraw/lines/ld_empty_line.h"
#include "ldraw/lines/ld_help_meta_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/vnk_script_meta_line.h"

namespace {

void removeAll(const TGrowArray<TLDLine*>& lines, int from)
{
    for (int i = from; i < lines.count; i++) lines[i]->setRemoved(true, true, false);
}

bool isActiveEmptyLine(const TLDLine* line)
{
    return line && line->lineType == ltEmpty && line->state == lsActive;
}

// Lines of one group (!HELP, !HISTORY) carry a list: the existing ones in
// order, new ones behind them (the first behind the anchor), surplus ones
// removed. setValue gives line i item i; makeLine makes a new empty line.
template <class TSetValue, class TMakeLine>
void writeLineGroup(TLDSubFile* subFile, const TGrowArray<TLDLine*>& existing, TLDLine* anchor, int itemCount,
                    TSetValue setValue, TMakeLine makeLine)
{
    int point = anchor ? anchor->index + 1 : 0;
    const int total = std::max(itemCount, existing.count);
    for (int i = 0; i < total; i++) {
        TLDLine* line = i < existing.count ? existing[i] : nullptr;
        if (!line) {
            line = makeLine();
            // Refused (the sub-file is not loaded): the list stays as it was.
            if (subFile->insLine(point, line, true) < 0) {
                delete line;
                return;
            }
        }
        point = line->index + 1;
        if (i < itemCount) {
            setValue(line, i);
        } else {
            line->setRemoved(true, true, false);
        }
    }
}

}  // namespace

TLDLine* TLDSubFile::getKeywordsLine(TGrowArray<TLDLine*>* all)
{
    TGrowArray<TLDLine*> lines;
    getKeywordsLines(lines);
    if (all) all->addArray(lines);
    if (!lines.isEmpty()) return lines[0];
    auto* line = new TLDKeywordsMetaLine(file, TWideString(), this);
    file->addLineAfter(line, headerInfo.getInsertAnchor(hsCategory), true, false);
    if (all) all->add(line);
    return line;
}

void TLDSubFile::setKeywords(const TWideStringList& keywords)
{
    TGrowArray<TLDLine*> lines;
    if (keywords.isEmpty()) {
        getKeywordsLines(lines);
        removeAll(lines, 0);
        return;
    }
    auto* first = static_cast<TLDKeywordsMetaLine*>(getKeywordsLine(&lines));
    first->keywords.clear();
    first->keywords.addStrings(keywords);
    first->searchKeywords.clear();
    first->searchKeywords.addStrings(keywords, -1);
    first->markChanged();
    // The list replaces every keyword of the header: keywords left in further
    // lines would come back on the next reading, or twice.
    removeAll(lines, 1);
}

void TLDSubFile::setHelpLines(const TWideStringList& texts)
{
    TGrowArray<TLDLine*> existing;
    getHelpLines(existing, false);
    writeLineGroup(
        this, existing, headerInfo.getInsertAnchor(hsLicense), texts.count(),
        [&](TLDLine* line, int i) { static_cast<TLDHelpMetaLine*>(line)->setText(texts[i]); },
        [&]() { return new TLDHelpMetaLine(file, TWideString(), this); });
}

void TLDSubFile::setHistory(const THistoryList& entries)
{
    TGrowArray<TLDLine*> existing;
    getHistoryLines(existing, false);
    writeLineGroup(
        this, existing, headerInfo.getInsertAnchor(hsCmdLine), entries.count(),
        [&](TLDLine* line, int i) { static_cast<TLDHistoryMetaLine*>(line)->setEntry(entries[i]); },
        [&]() { return new TLDHistoryMetaLine(file, TWideString(), this); });
}

// ---- Script ----

TLDLine* TLDSubFile::getScriptLine()
{
    if (TLDLine* line = headerInfo.get(hsScript)) return line;
    TLDLine* anchor = headerInfo.getInsertAnchor(hsHistoryLast);
    auto* line = new TVNKScriptMetaLine(file, TWideString(), this);
    if (insLine(anchor ? anchor->index + 1 : 0, line, true) < 0) {
        delete line;
        return nullptr;
    }
    if (!headerInfo.dirty) headerInfo.slots[hsScript] = line;
    return line;
}

bool TLDSubFile::setScript(const TWideString& path, bool force)
{
    if (isData || contentHandler) return false;
    if (!path.isEmpty()) {
        auto* line = static_cast<TVNKScriptMetaLine*>(getScriptLine());
        if (!line) return false;
        line->setSource(path, force);
        return true;
    }
    auto* line = static_cast<TVNKScriptMetaLine*>(headerInfo.get(hsScript));
    if (!line) return false;
    line->setSource(TWideString(), true);
    line->setRemoved(true, true, false);
    if (!headerInfo.dirty) headerInfo.slots[hsScript] = nullptr;
    return true;
}

// ---- Empty lines ----

bool TLDSubFile::ensureEmptyLineAt(int index)
{
    if (index < 0 || isActiveEmptyLine(getLine(index))) return false;
    auto* line = new TLDEmptyLine(file, TWideString(), this);
    if (insLine(index, line, true) >= 0) return true;
    delete line;
    return false;
}

bool TLDSubFile::ensureEmptyLines(int index, int count, bool removeSurplus)
{
    if (index < 0) return false;
    bool changed = ensureEmptyLineAt(index);
    int at = index;
    int found = 0;
    for (; at < lineCount && found < count; at++) {
        const TLDLine* line = getLine(at);
        if (line->state != lsActive) continue;
        if (line->lineType != ltEmpty) break;
        found++;
    }
    for (; found < count; found++, at++) {
        auto* line = new TLDEmptyLine(file, TWideString(), this);
        if (insLine(at, line, true) < 0) {
            delete line;
            return changed;
        }
        changed = true;
    }
    if (!removeSurplus) return changed;
    for (; at < lineCount; at++) {
        TLDLine* line = getLine(at);
        if (line->state != lsActive) continue;
        if (line->lineType != ltEmpty) break;
        line->setRemoved(true, true, false);
        changed = true;
    }
    return changed;
}

bool TLDSubFile::ensureTrailingEmptyLine()
{
    if (isActiveEmptyLine(getLine(lineCount - 1))) return false;
    auto* line = new TLDEmptyLine(file, TWideString(), this);
    if (insLine(lineCount, line, true) >= 0) return true;
    delete line;
    return false;
}
