// Loading a file: its text becomes one line object per text line, the lines of
// its shadow file are appended, and the lines are split into MPD blocks, one
// sub-file each. Runs on whatever thread loads the file; until the load is
// finished nobody else touches the file.
#include <memory>
#include <optional>

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/header_line_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_shadow_offset_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_arena.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "ldraw/lines/vnk_generated_meta_line.h"
#include "library/ld_dir_cache.h"
#include "library/ld_header_reader.h"
#include "library/ld_library_manager.h"
#include "library/ld_ref_answers.h"

namespace {

void setLogLine(TLogFileSection* logSection, int lineNo)
{
    if (logSection) logSection->lineNo = lineNo;
}

void setLogSubName(TLogFileSection* logSection, const char* subName)
{
    if (!logSection) return;
    logSection->subName = subName ? subName : "";
    logSection->hasSubName = subName != nullptr;
}

// A line made from its own text (so that it is written back as it reads) and
// active, for the lines the loader adds to a file.
TLDLine* makeFileMetaLine(TLDFile* file, const char* text)
{
    TWideString rest;
    const TWideString whole(text);
    TLDLine* line = createLineFromText(file, nullptr, whole, rest);
    line->parseText(rest, false, nullptr);
    return line;
}

}  // namespace

// ---- Reading ----

namespace {

// Lends the file the answers while it resolves its references, and takes
// them back however the resolving ends.
class TRefAnswersLoan {
public:
    TRefAnswersLoan(TLDFile& file, TLDRefAnswers& answers) : file(file) { file.refAnswers = &answers; }
    TRefAnswersLoan(const TRefAnswersLoan&) = delete;
    TRefAnswersLoan& operator=(const TRefAnswersLoan&) = delete;
    ~TRefAnswersLoan() { file.refAnswers = nullptr; }

private:
    TLDFile& file;
};

}  // namespace

bool TLDFile::load(TLineArena* arena)
{
    // The stamps are taken before anything is read: a change another program
    // makes while the text is read and its lines are made differs from them,
    // so it is still offered for a reload once the load is over.
    const TFileStamp mainBefore = mainDiskStamp();
    const TFileStamp shadowBefore = shadowDiskStamp();
    fileStamp = TFileStamp();
    shadowStamp = TFileStamp();
    for (int& count : corrections) count = 0;
    countingCorrections = true;
    loadProblems = 0;
    loadProblemsTold = 0;
    loadReportClosed = false;
    TLogFileSection logSection(headerOnly ? "LDraw file header load" : "LDraw file load", folder + fileName);

    std::unique_ptr<TWideStringList> text(headerOnly ? new THeaderLineList() : new TWideStringList());
    if (dirCache && !libName.isEmpty()) {
        readOk = headerOnly ? readLibraryHeader(*dirCache, libName, *text, &logSection)
                            : dirCache->readLines(libName, *text, &logSection);
    } else {
        readOk = text->loadFromFile(folder + fileName);
    }
    shadowMarker = nullptr;
    if (!readOk) {
        logText(&logSection, logLevelError, "Could not open or read from file.");
        text->clear();
    }
    const bool useShadow = !headerOnly && dirCache && dirCache->getShadowLibrary() && libMan &&
                           libMan->useShadowFiles;

    lines.clear();
    // The lines of the file are made in bulk; an arena of the load's own can
    // go once they are made, its blocks stay as long as lines live in them.
    // Their pages come from the manager's pool; a file loaded with no manager
    // has no owner that outlives its lines, so it takes them from the heap.
    std::optional<TLineArena> ownArena;
    if (!arena) arena = &ownArena.emplace(arenaBytesFor(*text), libMan ? libMan->linePages.get() : nullptr);
    TWideString rest;
    for (int i = 0; i < text->count(); i++) {
        setLogLine(&logSection, i + 1);
        textToLine(&logSection, (*text)[i], false, arena, rest);
    }
    text->clear();
    if (useShadow) appendShadowLines(&logSection, *text);

    setLogLine(&logSection, 0);
    setLogSubName(&logSection, nullptr);
    splitMPD(&logSection);
    if (!headerOnly) {
        // Every sub-file has its name by now, so a name answers the same for
        // every line of the file.
        TLDRefAnswers answers;
        const TRefAnswersLoan loan(*this, answers);
        for (TLDSubFile* subFile : subFiles) subFile->resolveRefs(&logSection, true);
    }
    text.reset();
    loadProblems += logSection.problems;
    countingCorrections = false;
    if (readOk) {
        fileStamp = mainBefore;
        shadowStamp = shadowBefore;
    }
    return readOk;
}

void TLDFile::appendShadowLines(TLogFileSection* logSection, TWideStringList& text)
{
    auto* marker = new TLDShadowOffsetMetaLine(this, TWideString(), nullptr);
    marker->state = lsActive;
    lines.add(marker);
    shadowMarker = marker;
    setLogLine(logSection, 0);
    setLogSubName(logSection, nullptr);

    TWideString shadowName;
    if (!dirCache->readShadowFile(libName, text, shadowName, logSection)) return;
    if (logAdmits(logLevelProgress)) {
        logMsg(logSection, logLevelProgress, "Using shadow file \"%s\".", shadowName.toUTF8().c_str());
    }
    // Shadow lines are merged into the file's own lines, so a file that holds a
    // line which only makes sense on its own (such as an MPD block line) can't
    // take them.
    for (int i = 0; i < lines.count; i++) {
        if (lines[i]->isAllowedInShadow()) continue;
        setLogLine(logSection, i + 1);
        logText(logSection, logLevelError,
                "Line type not supported when combined with shadow content, shadow content will not be used.");
        text.clear();
        return;
    }
    setLogSubName(logSection, "shadow");
    int accepted = 0;
    TWideString rest;
    for (int i = 0; i < text.count(); i++) {
        setLogLine(logSection, i + 1);
        if (textToLine(logSection, text[i], true, nullptr, rest)) {
            accepted++;
        } else {
            logText(logSection, logLevelWarning, "Line type not supported in shadow content, it will be ignored.");
        }
    }
    setLogSubName(logSection, nullptr);
    setLogLine(logSection, 0);
    if (logAdmits(logLevelInfo)) {
        logMsg(logSection, logLevelInfo, "Appended %i lines from the shadow file to this file.", accepted);
    }
    text.clear();
}

bool TLDFile::textToLine(TLogFileSection* logSection, const TWideString& text, bool inShadow, TLineArena* arena,
                         TWideString& rest)
{
    TLDLine* line = createLineFromText(this, nullptr, text, rest, arena);
    line->parseText(rest, false, logSection);
    bool allowed = true;
    if (inShadow && !line->isAllowedInShadow()) {
        line->state = lsIgnored;
        allowed = false;
    }
    lines.add(line);
    if (line->changeState == csCorrected) {
        if (inShadow) {
            shadowChanged = true;
        } else {
            mainChanged = true;
        }
    }
    return allowed;
}

// ---- MPD split ----

namespace {

// Where the walk over the lines stands.
enum TSplitState : int {
    ssNothing = 0,     // no content yet
    ssContent = 1,     // content without a FILE line
    ssInBlock = 2,     // inside a FILE or !DATA block
    ssAfterNoFile = 3  // behind a NOFILE line
};

struct TMPDBlock {
    int first;     // -1 once merged into its GENERATED master
    int count;
    TVNKGeneratedMetaLine* generated;
    int contentKind;   // TContentKind of the block's CONTENT line
};

// The name the block is known by: its FILE or !DATA name, or, for the first
// block only, the file's name.
TWideString blockName(const TGrowArray<TLDLine*>& lines, const TMPDBlock& block, bool first,
                      const TWideString& fileName)
{
    const TLDLine* line = lines[block.first];
    const int metaId = line->getMetaId();
    if (metaId == miFile || metaId == miData) return static_cast<const TLDFileMetaLine*>(line)->metaText;
    return first ? fileName : TWideString();
}

int findBlockNamed(const TWideStringList& names, const TWideString& name)
{
    for (int i = 0; i < names.count(); i++) {
        if (names[i].compare(name, true) == 0) return i;
    }
    return -1;
}

// Moves the lines of blocks[from] right behind blocks[to]; the blocks in
// between shift by the moved block's count.
void moveBlockBehind(TGrowArray<TLDLine*>& lines, TGrowArray<TMPDBlock>& blocks, int from, int to)
{
    const TMPDBlock moved = blocks[from];
    const int behind = blocks[to].first + blocks[to].count;
    if (moved.first == behind) return;
    const bool forward = moved.first < behind;
    lines.moveRange(moved.first, forward ? behind - moved.count : behind, moved.count);
    for (int b = 0; b < blocks.count; b++) {
        TMPDBlock& block = blocks[b];
        if (b == from || block.first < 0) continue;
        if (forward && block.first > moved.first && block.first < behind) block.first -= moved.count;
        if (!forward && block.first >= behind && block.first < moved.first) block.first += moved.count;
    }
}

// A generated part may be spread over several blocks: a block whose GENERATED
// line names a master holds more of the master's generated content and joins
// the master's block (moved right behind it when it stands elsewhere).
void mergeGeneratedSlaves(TLDFile* file, TLogFileSection* logSection, TGrowArray<TMPDBlock>& blocks)
{
    TWideStringList names;
    for (int b = 0; b < blocks.count; b++) names.add(blockName(file->lines, blocks[b], b == 0, file->fileName));
    bool movedBefore = false;
    for (int b = 0; b < blocks.count; b++) {
        TMPDBlock& slave = blocks[b];
        if (!slave.generated || slave.generated->master.isEmpty()) continue;
        setLogSubName(logSection, names[b].toUTF8().c_str());
        const int m = findBlockNamed(names, slave.generated->master);
        if (m < 0) {
            if (logAdmits(logLevelWarning)) {
                logMsg(logSection, logLevelWarning, "Unkown GENERATED master \"%s\", subfile will be used as is.",
                       slave.generated->master.toUTF8().c_str());
            }
        } else if (m == b) {
            logText(logSection, logLevelWarning, "Invalid use of GENERATED master property (points to self).");
            slave.generated->master = TWideString();
            slave.generated->markChanged();
        } else if (blocks[m].contentKind == ckNone || blocks[m].first < 0) {
            logText(logSection, logLevelWarning,
                    "GENERATED master is of an unknown type, will use subfile as is. Upgrading Vornik to the "
                    "latest version might fix this.");
        } else {
            if (!movedBefore && slave.first != blocks[m].first + blocks[m].count) {
                logText(logSection, logLevelWarning,
                        "GENERATED slave content not directly behind its master, will move it internally. This "
                        "might cause wrong line number reporting on some or all renaming log lines for this file.");
                movedBefore = true;
            }
            moveBlockBehind(file->lines, blocks, b, m);
            blocks[m].count += slave.count;
            slave.first = -1;
        }
    }
    setLogSubName(logSection, nullptr);
}

}  // namespace

void TLDFile::splitMPD(TLogFileSection* logSection)
{
    TGrowArray<TMPDBlock> blocks;
    int state = ssNothing;
    int blockStart = -1;
    int inserted = 0;   // lines added by the split, so the log names the line as read
    // The GENERATED line and the content kind of the open block.
    TVNKGeneratedMetaLine* generated = nullptr;
    int contentKind = ckNone;
    auto record = [&](int first, int count) {
        blocks.add({first, count, generated, contentKind});
        generated = nullptr;
        contentKind = ckNone;
    };
    for (int i = 0; i < lines.count; i++) {
        setLogLine(logSection, i + 1 - inserted);
        TLDLine* line = lines[i];
        // A block line that was refused (a FILE line in shadow content) is
        // kept as an ignored line and splits nothing.
        const int metaId = line->state == lsActive ? line->getMetaId() : miUnknown;
        if (line->lineType == ltEmpty) continue;
        if (metaId == miFile || metaId == miData) {
            if (state == ssContent) {
                logText(logSection, logLevelWarning,
                        "First \"FILE\" meta found after valid content, will force a new \"FILE\" meta for "
                        "preceding subfile.");
                lines.insert(blockStart, makeFileMetaLine(this, "0 FILE main.ldr"));
                lines[blockStart]->changeState = csChanged;
                mainChanged = true;
                noteCorrection(lcFileLine);
                inserted++;
                i++;
                record(blockStart, i - blockStart);
            } else if (state == ssInBlock) {
                record(blockStart, i - blockStart);
            } else {
                generated = nullptr;
                contentKind = ckNone;
            }
            blockStart = i;
            state = ssInBlock;
        } else if (metaId == miNoFile) {
            switch (state) {
            case ssInBlock:
                record(blockStart, i - blockStart);
                break;
            case ssContent:
                record(blockStart, i + 1 - blockStart);
                break;
            case ssNothing:
                logText(logSection, logLevelWarning,
                        "\"NOFILE\" meta found before any valid content. This will result in a empty main "
                        "subfile.");
                record(i, 1);
                break;
            default:
                logText(logSection, logLevelWarning, "Duplicate \"NOFILE\" found, ignored.");
                continue;
            }
            blockStart = -1;
            state = ssAfterNoFile;
        } else {
            // A CONTENT line inside a block only describes it; anywhere else,
            // like a GENERATED line, it is content as well.
            if (metaId == miContent) contentKind = static_cast<TVNKContentMetaLine*>(line)->type;
            if (metaId == miGenerated && !generated) generated = static_cast<TVNKGeneratedMetaLine*>(line);
            if (metaId == miContent && state == ssInBlock) continue;
            if (state == ssNothing) {
                blockStart = i;
                state = ssContent;
            } else if (state == ssAfterNoFile) {
                logText(logSection, logLevelWarning,
                        "Content after \"NOFILE\" without leading \"FILE\", ignoring.");
            }
        }
    }
    setLogLine(logSection, 0);
    setLogSubName(logSection, nullptr);
    if (blockStart >= 0) record(blockStart, lines.count - blockStart);

    if (blocks.count > 0) {
        for (const TMPDBlock& block : blocks) {
            if (block.generated) {
                mergeGeneratedSlaves(this, logSection, blocks);
                break;
            }
        }
        // The name index takes every block without growing on the way.
        subFiles.reserve(blocks.count);
        bool reuseMain = true;
        for (const TMPDBlock& block : blocks) attachBlock(block.first, block.count, reuseMain, false);
        isMPD = blocks.count > 1;
        if (isMPD && logAdmits(logLevelInfo)) {
            logMsg(logSection, logLevelInfo, "File is a multi part document (MPD), containing %i subfiles.",
                   blocks.count);
        }
    } else if (lines.count > 0) {
        // Only empty lines: a NOFILE line gives the main sub-file a line of its own.
        lines.insert(0, makeFileMetaLine(this, "0 NOFILE"));
        bool reuseMain = true;
        attachBlock(0, 1, reuseMain, false);
        isMPD = false;
    }

    subFiles[0]->updatePathDepsCore();
    for (TLDSubFile* subFile : subFiles) subFile->processLines(logSection, true);
}

void TLDFile::attachBlock(int firstLineIndex, int count, bool& reuseMain, bool ready)
{
    if (firstLineIndex < 0) return;
    TLDSubFile* subFile;
    if (reuseMain) {
        reuseMain = false;
        subFile = subFiles[0];
        const int metaId = lines[firstLineIndex]->getMetaId();
        if (metaId == miFile || metaId == miData) subFile->fileLine = lines[firstLineIndex];
    } else if (ready) {
        auto made = std::make_unique<TLDSubFile>(this, fileName.isEmpty(), sfReady, skData, rmUnknown, nullptr);
        writeNames([&] { subFile = subFiles.add(std::move(made)); });
    } else {
        auto made = std::make_unique<TLDSubFile>(this, fileName.isEmpty(), sfLoading, skUnknown, rmUnknown, nullptr);
        writeNames([&] { subFile = subFiles.add(std::move(made)); });
    }
    subFile->firstLine = firstLineIndex;
    subFile->lineCount = count;
    for (int i = 0; i < count; i++) lines[firstLineIndex + i]->assignToSubFile(subFile, i);
    subFile->headerInfo.markDirty();
}

// ---- New MPD sub-files ----

TLDSubFile* TLDFile::addNewMPDSubFileCore(int kind, const TWideString& baseName, bool tryPlainFirst,
                                          const TSubFileHeaderProps* headerProps, bool keepState)
{
    // Library files (and files with shadow content) keep the layout the library gave them.
    if (!loaded || (dirCache && (isLibraryLocation(locationKind) || dirCache->getShadowLibrary()))) {
        logOutOfSync("TLDFile::addNewMPDSubFileCore");
        return nullptr;
    }
    makeMPD();
    auto made = std::make_unique<TLDSubFile>(this, true, sfReady, kind, kind == skPart ? rmPartMesh : rmRefs, headerProps);
    TLDSubFile* subFile = nullptr;
    writeNames([&] { subFile = subFiles.add(std::move(made)); });

    auto* fileLine = new TLDFileMetaLine(this, TWideString(), subFile, kind == skData ? miData : miFile);
    insertLine(fileLine, 0, true);
    const char* extension = kind == skData ? ".png" : (kind == skPart ? ".dat" : ".ldr");
    TWideString uniqueName;
    makeUniqueSubFileName(baseName, TWideString(extension), tryPlainFirst, true, uniqueName);
    subFile->fileLine = fileLine;
    subFile->setMPDSubModelFileName(uniqueName);

    if (kind == skPart) {
        auto* typeLine = new TLDFileTypeMetaLine(this, TWideString(), subFile);
        // "Generic Part": an unofficial part without qualifiers or update text.
        typeLine->info.set(2, false, TWideString(), ukNone, false, false, false, TWideString(), 0);
        subFile->addLine(typeLine, 0, true);
    }
    if (!keepState) subFile->settleLoadState();
    return subFile;
}

void TLDFile::makeUniqueSubFileName(const TWideString& base, const TWideString& extension, bool tryPlainFirst,
                                    bool useDash, TWideString& out) const
{
    out = base + extension;
    if (tryPlainFirst && isSubFileNameFree(out, nullptr)) return;
    for (int n = 1;; n++) {
        out = base;
        if (useDash) out += TWideString("-");
        out += TWideString(n);
        out += extension;
        if (isSubFileNameFree(out, nullptr)) return;
    }
}
