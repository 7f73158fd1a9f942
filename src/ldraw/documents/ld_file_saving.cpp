// Saving a file: its own lines to its path and, for a library file with
// merged shadow content, the lines after the shadow marker to its shadow file.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "base/file_utils.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_library_manager.h"

namespace {

// LDraw files end every line, the last one included, with CR LF.
constexpr char ldrawLineEnd[] = "\r\n";

void logPathAt(TLogContext* log, int level, const char* format, const TWideString& path)
{
    if (logAdmits(level)) logMsg(log, level, format, path.toUTF8().c_str());
}

// Lines that only describe who made a shadow file and under which terms: a
// shadow file holding nothing else carries no information worth keeping.
bool isBookkeepingLine(const TLDLine* line)
{
    if (line->lineType == ltEmpty) return true;
    switch (line->getMetaId()) {
    case miComment: {
        const auto* comment = dynamic_cast<const TLDCommentLine*>(line);
        return comment && !comment->slashStyle;
    }
    case miAuthor:
    case miLicense:
    case miHistory:
        return true;
    default:
        return false;
    }
}

}  // namespace

void TLDFile::collectSaveLines(TWideStringList& list, bool shadowPart) const
{
    list.clear();
    const int markerAt = shadowMarker ? lines.indexOf(shadowMarker) : -1;
    int first = 0;
    int end = lines.count;
    if (markerAt >= 0) {
        if (shadowPart) {
            first = markerAt + 1;
        } else {
            end = markerAt;
        }
    }
    TWideString text;
    for (int i = first; i < end; i++) {
        const TLDLine* line = lines[i];
        if (line->state == lsRemoved || !line->isPersistent()) continue;
        line->getLineText(text, true, false);
        list.add(text);
    }
}

bool TLDFile::hasUsefulShadowContent() const
{
    const int markerAt = shadowMarker ? lines.indexOf(shadowMarker) : -1;
    if (markerAt < 0) return false;
    for (int i = markerAt + 1; i < lines.count; i++) {
        const TLDLine* line = lines[i];
        if (line->state == lsActive && !isBookkeepingLine(line)) return true;
    }
    return false;
}

void TLDFile::keepChangedFiles(TGrowArray<TLDFile*>& files)
{
    int kept = 0;
    for (int i = 0; i < files.count; i++) {
        if (files[i]->mainChanged || files[i]->shadowChanged) files[kept++] = files[i];
    }
    files.count = kept;
}

namespace {

// One save run: which content stayed unsaved, and the failure report.
struct TSaveRun {
    TLogFileSection* log;
    TWideString* errorText;
    int* resultCode;
    bool mainUnsaved = false;
    bool shadowUnsaved = false;

    // Reports a failed write of the path, with the system's reason for it
    // (errno of the write, so called right after it); the caller then
    // returns false.
    bool failWrite(const TWideString& path, int code)
    {
        const std::string reason = std::strerror(errno);
        logText(log, logLevelError, "Could not open or write to file.");
        logPathAt(log, 0, "The system's reason: %s.", TWideString(reason, true));
        if (errorText) *errorText = TWideString(strFormat("Could not open or write to file \"%s\" (%s).",
                                                          path.toUTF8().c_str(), reason.c_str()), true);
        if (resultCode) *resultCode = code;
        return false;
    }

    int code() const
    {
        if (mainUnsaved && shadowUnsaved) return TLDFile::saveBothUnsaved;
        if (mainUnsaved) return TLDFile::saveMainInArchive;
        if (shadowUnsaved) return TLDFile::saveShadowUnsaved;
        return TLDFile::saveNothingLeft;
    }
};

// The shadow part of a save: the changed shadow content to the shadow file,
// or the shadow file deleted when nothing worth keeping is left. False when
// the write failed (already reported).
bool writeShadowPart(TLDFile& file, TSaveRun& run, TWideStringList& text)
{
    if (!file.shadowMarker) return true;
    if (!file.shadowChanged) {
        logPathAt(run.log, 2, "Shadow content has no changes, will not save to \"%s\"", file.shadowPath);
        return true;
    }
    logPathAt(run.log, 2, "Shadow content has changes, saving to \"%s\"", file.shadowPath);
    if (file.dirCache && file.dirCache->hasZippedShadow()) {
        logText(run.log, logLevelWarning, "Zipped shadow content can't be saved, skipping.");
        run.shadowUnsaved = true;
    } else if (file.hasUsefulShadowContent()) {
        file.collectSaveLines(text, true);
        if (!text.saveToFile(file.shadowPath, ldrawLineEnd)) {
            return run.failWrite(file.shadowPath, run.mainUnsaved ? TLDFile::saveMainInArchive
                                                                  : TLDFile::saveNothingLeft);
        }
    } else {
        logText(run.log, logLevelInfo,
                "Shadow content is not or no longer useful, will delete the shadow file if it exists.");
        if (fileExists(file.shadowPath.toUTF8())) {
            if (delFile(file.shadowPath.toUTF8())) {
                logText(run.log, logLevelProgress, "Shadow file deleted.");
            } else {
                logPathAt(run.log, 0, "Could not delete \"%s\".", file.shadowPath);
                run.shadowUnsaved = true;
            }
        }
    }
    return true;
}

}  // namespace

bool TLDFile::save(bool addToRecentFiles, TWideString* errorText, int* resultCode)
{
    const TWideString path = folder + fileName;
    TLogFileSection log("LDraw file save", path);
    TSaveRun run{&log, errorText, resultCode};
    for (TLDSubFile* subFile : subFiles) subFile->prepareContentForSave(&log);

    TWideStringList text;
    if (!mainChanged) {
        logPathAt(&log, 2, "Main content has no changes, will not save to \"%s\"", path);
    } else if (dirCache && dirCache->isArchive) {
        logText(&log, logLevelWarning, "Zipped main content can't be saved, skipping.");
        run.mainUnsaved = true;
    } else {
        collectSaveLines(text, false);
        if (!text.saveToFile(path, ldrawLineEnd)) return run.failWrite(path, saveNothingLeft);
    }

    if (!writeShadowPart(*this, run, text)) return false;

    finishSave(run.mainUnsaved, run.shadowUnsaved);
    if (addToRecentFiles && libMan) libMan->addRecentFile(path);
    updateFileStamps();
    if (resultCode) *resultCode = run.code();
    return true;
}

bool TLDFile::saveAs(const TWideString& fullPath, bool addToRecentFiles, TWideString* errorText, int* resultCode,
                     const std::function<void(bool)>& adjust)
{
    // The content is written as it reads under the new path (name lines,
    // references relative to the new folder), but the document takes that
    // path for good only once the write succeeded: nothing is announced
    // before, and a failed write puts back the old path, the change flags,
    // the lines' change states and the file watch.
    const TWideString oldPath = folder + fileName;
    const int oldLocationKind = locationKind;
    const bool wasMainChanged = mainChanged;
    const bool wasNeedsSave = needsSave;
    const TFileStamp oldFileStamp = fileStamp;
    const bool wasWatched = fileWatched;
    std::unordered_map<const TLDLine*, uint8_t> changeStates;
    changeStates.reserve(size_t(lines.count));
    for (const TLDLine* line : lines) changeStates.emplace(line, line->changeState);
    if (!movePath(fullPath)) return save(addToRecentFiles, errorText, resultCode);
    resolveForPath();
    if (adjust) adjust(true);
    if (save(addToRecentFiles, errorText, resultCode)) {
        announcePath(oldLocationKind);
        return true;
    }
    movePath(oldPath);
    resolveForPath();
    locationKind = oldLocationKind;
    if (adjust) adjust(false);
    mainChanged = wasMainChanged;
    needsSave = wasNeedsSave;
    fileStamp = oldFileStamp;
    for (TLDLine* line : lines) {
        const auto found = changeStates.find(line);
        if (found != changeStates.end()) line->changeState = found->second;
    }
    if (libMan) libMan->setFileWatch(this, wasWatched);
    return false;
}

bool TLDFile::saveShadowContent(TWideString* errorText)
{
    if (!shadowMarker) return true;
    TLogFileSection log("LDraw file save", shadowPath);
    TSaveRun run{&log, errorText, nullptr};
    TWideStringList text;
    if (!writeShadowPart(*this, run, text)) return false;
    // The main content is not written here: it keeps its flags and lines.
    finishSave(true, run.shadowUnsaved);
    updateFileStamps();
    return !run.shadowUnsaved;
}

void TLDFile::finishSave(bool mainUnsaved, bool shadowUnsaved)
{
    // Content that could not be written keeps its flags and its changed lines,
    // so the edits are neither lost nor reported as saved.
    const int markerAt = shadowMarker ? lines.indexOf(shadowMarker) : lines.count;
    for (int i = 0; i < lines.count; i++) {
        const bool unsaved = i < markerAt ? mainUnsaved : shadowUnsaved;
        if (!unsaved) lines[i]->commitSavedText();
    }
    if (!mainUnsaved) mainChanged = false;
    if (!shadowUnsaved) shadowChanged = false;
    if (!mainUnsaved && !shadowUnsaved) needsSave = false;
    for (TLDSubFile* subFile : subFiles) subFile->isNew = false;
}
