// The check of a library file's shadow content against the rules of the
// official shadow library: what the options allow is corrected, everything
// else is reported as a message naming the file.
#include <string>

#include "base/date_time.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "ldraw/documents/shadow_header_cfg.h"
#include "ldraw/documents/shadow_validation_counters.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_license_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {


// The own "!VORNIK" metas, by meta id.
constexpr int firstOwnMetaId = miVornikUnknown;
constexpr int lastOwnMetaId = miSpringAnchor;

// One validation of one sub-file: the counts and the message list.
class TShadowCheck {
public:
    TShadowCheck(TLDSubFile* subFile, const TShadowCleanupOptions& options, TWideStringList& messages)
        : subFile(subFile), file(subFile->file), options(options), messages(messages),
          c(file->shadowMarker->index)
    {
    }

    void run();

    int changes = 0;
    int problems = 0;

private:
    void message(const std::string& text) { subFile->addShadowMessage(TWideString(text, true), messages); }
    void problem(const std::string& text)
    {
        message(text);
        problems++;
    }

    void checkLibrary(bool historyTaken);
    void checkDescription();
    void checkAuthor();
    void checkLicense();
    void checkHistory();
    void checkMoved();
    void regenerateOwnMetas();
    void checkContent();
    void checkSnapInclude(TLDLine* line, int number);
    void finishChanges();

    TLDSubFile* subFile;
    TLDFile* file;
    const TShadowCleanupOptions& options;
    TWideStringList& messages;
    const int c;   // the marker's index
    TGrowArray<TLDLine*> history;
};

void TShadowCheck::run()
{
    const bool historyTaken = options.checkHistory || options.forceFormat;
    if (historyTaken) subFile->getShadowHistoryLines(history);
    if (options.checkLibrary) checkLibrary(historyTaken);
    if (options.forceDescription || options.checkDescr) checkDescription();
    if (options.checkAuthor) checkAuthor();
    if (options.checkLicense) checkLicense();
    if (options.checkHistory) checkHistory();
    if (options.checkUseful && !file->hasUsefulShadowContent()) problem("Shadow is empty/unnecessary.");
    if (options.checkMoved) checkMoved();
    if (options.forceFormat && !subFile->hasOfficialShadowHeaderLayout()) {
        subFile->reorderShadowHeader();
        message("Header format has been corrected.");
        changes++;
    }
    if (options.regenMetas) regenerateOwnMetas();
    if (options.checkContent) checkContent();
    finishChanges();
}

void TShadowCheck::checkLibrary(bool historyTaken)
{
    const bool official = subFile->isOfficialLinkedFile();
    bool needsUnofficialMark = !historyTaken;
    if (historyTaken) {
        const auto* first = history.count > 0 ? static_cast<const TLDHistoryMetaLine*>(history[0]) : nullptr;
        const bool initialUnofficial = first && first->getHistoryKind() == ikHistoryInitialUnofficial;
        int madeOfficial = 0;
        for (int i = 1; i < history.count; i++) {
            if (static_cast<const TLDHistoryMetaLine*>(history[i])->getHistoryKind() == ikHistoryMadeOfficial) {
                madeOfficial++;
            }
        }
        if (madeOfficial >= 2) problem("Multiple made official history lines.");
        if (initialUnofficial && madeOfficial > 0 && !official) {
            problem("Linked file is unofficial while history indicates the shadow is for an official file.");
        } else if (initialUnofficial && madeOfficial == 0 && official) {
            problem("Linked file is official while history indicates the shadow is for an unofficial file.");
        } else if (!initialUnofficial && madeOfficial > 0) {
            problem("History contains a made official line without an initial unofficial info line.");
        } else if (!initialUnofficial && madeOfficial == 0) {
            needsUnofficialMark = true;
        }
    }
    if (needsUnofficialMark && !official) {
        problem("Linked file unofficial, this must be indicated in the first history line.");
    }
}

void TShadowCheck::checkDescription()
{
    auto* description = dynamic_cast<TLDCommentLine*>(subFile->headerInfo.get(hsShadowDescription));
    TWideString expected;
    subFile->getShadowDescriptionText(expected);
    TWideString present = description ? description->metaText : TWideString();
    present.trim(true, true);
    if (present.isEmpty()) {
        if (!options.forceDescription) {
            problem("Description is missing.");
            return;
        }
        if (!description) {
            description = new TLDCommentLine(file, TWideString(), subFile);
            file->insertLine(description, c + 1, true);
            subFile->headerInfo.markDirty();
        }
    } else if (!description->slashStyle && description->metaText == expected) {
        return;
    } else if (!options.forceDescription) {
        problem("Description is not in the official format.");
        return;
    }
    description->setComment(expected, false);
    message("Corrected description.");
    changes = 1;
}

void TShadowCheck::checkAuthor()
{
    const auto* author = dynamic_cast<const TLDAuthorMetaLine*>(subFile->headerInfo.get(hsShadowAuthor));
    if (!author) {
        problem("Author is missing.");
        return;
    }
    if (!author->userName.isEmpty() || author->realName.compare(officialShadowAuthor) != 0) problem("Wrong author.");
    if (subFile->countActiveMetasFrom(miAuthor, c + 1) > 1) problem("Multiple author lines.");
}

void TShadowCheck::checkLicense()
{
    const auto* license = dynamic_cast<const TLDLicenseMetaLine*>(subFile->headerInfo.get(hsShadowLicense));
    if (!license) {
        problem("License is missing.");
        return;
    }
    if (license->metaText.compare(officialShadowLicense) != 0) problem("Wrong license.");
    if (subFile->countActiveMetasFrom(miLicense, c + 1) > 1) problem("Multiple license lines.");
}

void TShadowCheck::checkHistory()
{
    if (history.count == 0) {
        problem("History is missing.");
        return;
    }
    const TWideString refName = getRefNameOf(subFile, nullptr);
    bool found = false;
    int64_t previous = 0;
    for (int i = 0; i < history.count; i++) {
        const auto* line = static_cast<const TLDHistoryMetaLine*>(history[i]);
        const int n = line->index - c;
        if (line->userName.isEmpty()) {
            problem(strFormat("History line #%i has no user name.", n));
        } else if (line->userIsLDraw) {
            problem(strFormat("History line #%i has wrong user format.", n));
        }
        int64_t date = 0;
        if (!strToTime(date, line->date, isoDateFormat) || date == 0) {
            problem(strFormat("History line #%i has malformed date format.", n));
            date = 0;
        } else if (date < previous) {
            problem(strFormat("History line #%i is dated before the previous one.", n));
        }
        previous = date;
        if (line->remark.isEmpty()) {
            problem(strFormat("History line #%i has no description.", n));
        } else if (i == 0 && !line->isInitialInfo()) {
            problem("First history line must be the initial info one.");
        } else if (line->remark.compare(defaultShadowHistoryText, true) == 0) {
            problem(strFormat("History line #%i has the default description.", n));
        }
        if (!found && line->remark.find(refName, 0, true) >= 0) found = true;
    }
    if (!found) problem("The current reference name is not (fully) mentioned in history.");
}

void TShadowCheck::checkMoved()
{
    if (subFile->isMovedTo() || (subFile->hasRedirectStatus && !subFile->isPhysicalColour)) {
        problem("Shadow attached to a moved or alias file.");
    }
}

void TShadowCheck::regenerateOwnMetas()
{
    int updated = 0;
    for (int i = c + 1; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        const int metaId = line->getMetaId();
        if (line->state != lsActive || metaId < firstOwnMetaId || metaId > lastOwnMetaId) continue;
        // A line already changed is written anew when saved anyway.
        if (line->changeState == csChanged) continue;
        TWideString text;
        line->getLineText(text, true, true);
        if (text == line->text) continue;
        line->markChanged();
        updated++;
    }
    if (updated == 0) return;
    message(strFormat("Updated %i Vornik metas.", updated));
    changes++;
}

// A SNAP_SPH line is read as the generic shape that replaces it; until the
// file is saved its raw text still shows the old keyword.
bool isOldSphereMeta(const TLDLine* line)
{
    return line->getMetaId() == miSnapGen && line->text.wide().getWordNr(3).compare(keywordText(kwSnapSph), true) == 0;
}

void TShadowCheck::checkContent()
{
    TGrowArray<int> foreign;
    if (!subFile->collectForeignShadowLines(&foreign)) {
        for (int position : foreign) {
            message(strFormat("Line %i should not be in an official shadow file.", position + 1));
        }
        problems++;
    }
    for (int i = c + 1; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        const int n = i - c;
        if (isOldSphereMeta(line)) message(strFormat("Line %i uses the depreciated SNAP_SPH meta.", n));
        if (line->getMetaId() == miSnapIncl) checkSnapInclude(line, n);
    }
}

void TShadowCheck::checkSnapInclude(TLDLine* line, int number)
{
    const TLDSubFile* target = line->getRefSubFile();
    if (!target) {
        message(strFormat("SNAP_INCL line %i has an empty reference.", number));
    } else if (target->hasRedirectStatus) {
        message(strFormat("SNAP_INCL line %i references a redirection part.", number));
    } else if (target->hasShadowContent() && target->file->hasUsefulShadowContent()) {
        const TWideString preferred = getRefNameOf(target, nullptr);
        if (file->getShadowLocation() != target->file->getShadowLocation()) {
            message(strFormat("SNAP_INCL line %i references a shadow file loaded from a different library.",
                                  number));
        } else if (!(line->getRefName() == preferred)) {
            message(strFormat("SNAP_INCL line %i reference \"%s\" does not match the preferred target refName "
                                  "\"%s\".",
                                  number, line->getRefName().toUTF8().c_str(), preferred.toUTF8().c_str()));
        }
    } else {
        message(strFormat("SNAP_INCL line %i references an empty or non existing shadow file.", number));
    }
}

void TShadowCheck::finishChanges()
{
    if (changes == 0) {
        if (file->shadowChanged) problem("Shadow has unsaved changes.");
        return;
    }
    file->shadowChanged = true;
    // Only the shadow content is written: the library file itself is not the
    // shadow library's to change.
    if (options.saveChanged && !file->fileName.isEmpty() && file->saveShadowContent(nullptr)) {
        message("Saved changes.");
    } else {
        problem("Shadow has unsaved changes.");
    }
}

}  // namespace

bool TLDSubFile::validateShadow(const TShadowCleanupOptions& options, TShadowValidationCounters& counters,
                                TWideStringList& messages)
{
    if (!holdsShadowContent()) return false;
    TShadowCheck check(this, options, messages);
    check.run();
    counters.changes += check.changes;
    counters.problems += check.problems;
    return check.changes > 0 || check.problems > 0;
}
