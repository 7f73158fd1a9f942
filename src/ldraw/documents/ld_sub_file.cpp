/*
 * Keeps a sub-file, a run of consecutive lines in its file's line array, consistent while lines
 * come and go, and answers what it is, how far it is loaded and what it contains. Lines are
 * reached as firstLine plus an index, so a change to the array has to be followed by a
 * renumbering, which the insert and remove notifications do. Loading first settles the state, and
 * meshes then wait in sfLoaded until a preparation result makes them ready or failed. The
 * classification prefers the header's file type line and falls back on location, name or the part
 * flag. Render data belongs to a worker while the state is sfPrepping, which is why the GL release
 * checks it first.
 */
#include "ldraw/documents/ld_sub_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/event_hub.h"
#include "base/log_file_section.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/content_handler_registry.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/sub_file_event.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/documents/sub_file_session_link.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "library/ld_editor_client.h"
#include "library/ld_library_manager.h"

// A sub-file created in a state past sfPrepping starts with its dependencies taken as prepared.
// One created earlier has them checked when the render walk first meets it as sfReady.
TLDSubFile::TLDSubFile(TLDFile* file, bool isNew, int state, int kind, int renderMode,
                       const TSubFileHeaderProps* headerProps)
    : state(state), file(file), isPartLevel(kind == skPart), isData(kind == skData), isNew(isNew),
      dependenciesOk(state > sfPrepping), renderMode(renderMode)
{
    if (headerProps && kind != skData) syncNameLine = headerProps->syncName;
    // isPartLevel is set for skPart only, so a path or spring has to get its level from this
    // handler (see getLevel). The handler receives the sub-file while its names and header lines
    // are still unwritten.
    if (kind == skPath || kind == skSpring) {
        renderData = std::make_unique<TRenderData>(this);
        contentHandler = newContentHandler(kind == skPath ? ckPath : ckSpring, this);
    }
    // Not in its file's list yet, so no other thread can read its names: they
    // are written without the open-file list's lock and recount.
    if (file) writePathNames();
    // The names first: a "Name:" line kept in step takes the sub-file's name.
    if (file && headerProps) applyHeaderProps(headerProps, true);
}

TLDSubFile::~TLDSubFile()
{
    // A session that outlives its sub-file must not reach back into it.
    if (session) TSubFileSessionLink::current()->releaseSubFile(session, this);
    // The handler goes while the render data is still there, and the mesh is released last, with
    // the sub-file's other members still intact.
    freeCaches();
    contentHandler.reset();
    releaseRenderMesh(true);
}

// ---- Lines ----

TLDLine* TLDSubFile::getLine(int index) const
{
    // With firstLine 40, index 2 is file->lines[42]. An index outside the sub-file, or a sub-file
    // without a file, gives null; the loops here stay below lineCount and therefore use the result
    // unchecked.
    if (index < 0 || index >= lineCount || !file) return nullptr;
    return file->lines[firstLine + index];
}

// With 10 lines and the generated line at index 6 the end is 6, or 7 when inclusive; without such
// a line it is 10. The answer relies on line->index, so it holds only after the lines have been
// renumbered.
int TLDSubFile::getUserContentEnd(bool inclusive) const
{
    const TLDLine* generated = contentHandler ? contentHandler->getGeneratedLine() : nullptr;
    // A generated line that no longer belongs to this sub-file does not limit its content.
    if (!generated || generated->subFile != this) return lineCount;
    return generated->index + (inclusive ? 1 : 0);
}

// Needs firstLine and lineCount to match the file's array already, since it writes through both.
// The header is marked dirty here only for a meta; a caller that passes null has to decide that
// itself.
void TLDSubFile::renumberLines(const TLDLine* changedLine)
{
    for (int i = 0; i < lineCount; i++) file->lines[firstLine + i]->index = i;
    if (changedLine && changedLine->lineType == ltMeta) headerInfo.markDirty();
}

// Expects the line to be in the file's array already. firstLine is set only for the first line of
// an empty sub-file: a line inserted at the front later takes the place firstLine points to. The
// start of other sub-files in the file is not touched here.
void TLDSubFile::onLineInserted(int fileLineIndex, TLDLine* line)
{
    lineCount++;
    if (firstLine < 0) firstLine = fileLineIndex;
    renumberLines(line);
    if (contentHandler) contentHandler->requestRegen();
}

// The relaxed order is enough for a count that is compared with an earlier reading, but it does
// not publish the changed line arrays to another thread. Without a library manager the count stays
// 0.
unsigned TLDSubFile::linesGoneCount() { return libMan ? libMan->linesGone.load(std::memory_order_relaxed) : 0; }

void TLDSubFile::noteLinesGone()
{
    if (libMan) libMan->linesGone.fetch_add(1, std::memory_order_relaxed);
}

// Called with the lines already out of the file's array, or the renumbering would write to the
// wrong ones. Only a number arrives, so the header is marked dirty in every case: a meta may have
// been among them.
void TLDSubFile::onLinesRemoved(int count)
{
    noteLinesGone();
    lineCount -= count;
    renumberLines(nullptr);
    if (contentHandler) contentHandler->requestRegen();
    headerInfo.markDirty();
}

void TLDSubFile::resolveRefs(TLogFileSection* logSection, bool fileLineNumbers)
{
    // The block behind a GENERATED line is resolved too: a path or spring
    // part shows it as its last save wrote it.
    const int end = lineCount;
    // The shadow block starts behind the marker line. When the marker is missing or belongs to
    // another sub-file, -1 matches no index and the numbering runs through.
    const TLDLine* marker = file->shadowMarker;
    const int shadowStart = marker && marker->subFile == this ? marker->index + 1 : -1;
    // With firstLine 40 and file line numbers the first line is logged as 41, otherwise as 1.
    int lineNumber = fileLineNumbers ? firstLine : 0;
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (i == shadowStart) {
            if (logSection) {
                logSection->subName = "shadow";
                logSection->hasSubName = true;
            }
            // The shadow's lines are numbered from 1 again, under their own name in the log.
            lineNumber = 1;
        } else {
            // Counted before the filter below, so that removed lines and lines that are no
            // references still take a number.
            lineNumber++;
        }
        if (line->state != lsActive || !line->isRef()) continue;
        if (logSection) logSection->lineNo = lineNumber;
        line->setRefName(logSection);
        // Resolving a name can leave the line marked as corrected, and the file then has to learn
        // of the change.
        if (line->changeState == csCorrected) file->onLineChanged(line);
    }
}

void TLDSubFile::fixGroupNxtPlacement()
{
    // Moving a meta or marking it removed leaves the number of lines as it is, so this end stays
    // valid for the whole walk.
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* meta = getLine(i);
        if (meta->state != lsActive || meta->getMetaId() != miGroupNxt) continue;
        int target = i + 1;
        // The search only runs downwards: a meta whose line stands above it finds no target.
        while (target < end) {
            TLDLine* line = getLine(target);
            if (line->state == lsActive && line->getGroupNxtMeta() == meta) break;
            target++;
        }
        // A meta that no line below claims is only marked as removed. It stays in the array, so
        // indexes and lineCount remain right.
        if (target >= end) {
            meta->state = lsRemoved;
            continue;
        }
        // With the meta at 2 and its line at 5, the meta moves to 4 and the lines from 3 and 4 to
        // 2 and 3. When the walk reaches 4, target - 1 equals i and the meta stays put.
        if (target - 1 == i) continue;
        // The lines between move one place forward and the meta lands right in
        // front of its line; the walk goes on with the line that took the
        // meta's old place, which it has not seen yet.
        file->moveLineInSubFile(this, i, target - 1);
        i--;
    }
}

// Walks from the end to the start, because a retrieve hides what stands above it, back to the
// store of the same buffer. For store A, part, retrieve A, part, the first part is hidden and the
// other three lines stay visible. Bit 1 of showFlags is worked out for the whole model, bit 2 for
// the model as it stands at stepLine.
void TLDSubFile::updateBufExchgVisibility(const TLDLine* stepLine, bool apply, bool post)
{
    constexpr char none = 0;
    hasBufExchgRetrieve = false;
    char openRetrieve = none;
    char openStore = none;
    int changes = 0;
    // Without a step line the whole model counts as reached, and both bits come out the same.
    bool reached = !stepLine;
    for (int i = getUserContentEnd(false) - 1; i >= 0; i--) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        const uint8_t oldBits = line->showFlags;
        if (line == stepLine) reached = true;
        bool keep = false;
        bool opensStore = false;
        if (line->getMetaId() == miBufExchg) {
            auto* exchange = static_cast<TLDBufExchgMetaLine*>(line);
            const char buffer = exchange->bufferName;
            if (exchange->store) {
                // The store ends the hidden stretch before its own bits are computed, so the store
                // line itself stays visible.
                if (openRetrieve == buffer) openRetrieve = none;
                if (openStore == buffer) openStore = none;
            } else {
                hasBufExchgRetrieve = true;
                // Only one buffer is open at a time: a retrieve of another buffer inside a hidden
                // stretch is hidden with it and does not replace the open one.
                if (openRetrieve == none) {
                    openRetrieve = buffer;
                    keep = true;
                }
                // Retrieves below the step line have not happened yet at that step, so they hide
                // nothing in bit 2.
                if (openStore == none && reached) {
                    openStore = buffer;
                    opensStore = true;
                }
            }
        }
        // Step lines keep the bits they had, even inside a hidden stretch.
        if (line->isStep()) continue;
        const bool wholeModel = keep || !apply || openRetrieve == none;
        const bool atStep = !apply || openStore == none || opensStore;
        line->showFlags = static_cast<uint8_t>((wholeModel ? 1 : 0) | (atStep ? 2 : 0));
        if (line->showFlags != oldBits) changes++;
    }
    // Posted only when some line's bits really changed, which spares the listeners a needless
    // update.
    if (changes > 0 && post && eventHub) {
        TSubFileEvent event(hubChannelRenderDataChanged, this);
        eventHub->post(&event);
    }
}

// Steps apply only with a session whose link shows them. Otherwise apply is false, and each active
// line before the generated content, step lines aside, gets both bits.
void TLDSubFile::refreshStepVisibility()
{
    const TLDLine* stepLine = nullptr;
    const TSubFileSessionLink* link = session ? TSubFileSessionLink::current() : nullptr;
    const bool apply = link && link->showsSteps(session);
    if (apply) stepLine = headerInfo.getSteps().getStep(link->currentStep(session));
    updateBufExchgVisibility(stepLine, apply, true);
}

namespace {

// Geometry line counts; each stops at the largest int, which a file that
// uses its sub-files over and over again could pass.
struct TGeometryCounts {
    static constexpr int64_t most = std::numeric_limits<int>::max();
    int64_t triangles = 0, quads = 0, edges = 0, condLines = 0;

    // Both operands are at most the largest int, so the 64-bit sum cannot overflow before it is
    // cut back.
    static void addTo(int64_t& total, int64_t more) { total = std::min(total + more, most); }
    void add(const TGeometryCounts& other)
    {
        addTo(triangles, other.triangles);
        addTo(quads, other.quads);
        addTo(edges, other.edges);
        addTo(condLines, other.condLines);
    }
    void addLine(const TLDLine* line)
    {
        switch (line->lineType) {
        case ltEdge: addTo(edges, 1); break;
        case ltTriangle: addTo(triangles, 1); break;
        case ltQuad:
            // A quad that does not yield more than one triangle is counted as a triangle.
            addTo(static_cast<const TLDQuadLine*>(line)->getTriangleCount() > 1 ? quads : triangles, 1);
            break;
        case ltCondLine: addTo(condLines, 1); break;
        default: break;
        }
    }
};

// The counts of the sub-file with everything it uses, walked with a stack of
// its own: each sub-file is counted once and added for every reference to
// it; one that is being counted already (a circular reference) adds nothing.
TGeometryCounts countTree(TLDSubFile* root)
{
    // next is the line to look at when the frame is on top again; counts holds what the lines
    // before it added, used sub-files included.
    struct TFrame {
        TLDSubFile* subFile;
        int next;
        TGeometryCounts counts;
    };
    std::unordered_map<const TLDSubFile*, TGeometryCounts> counted;
    std::unordered_set<const TLDSubFile*> onPath{root};
    std::vector<TFrame> frames{{root, 0, {}}};
    TGeometryCounts result;
    while (!frames.empty()) {
        TFrame& top = frames.back();
        if (top.next >= top.subFile->lineCount) {
            // Copied, because pop_back destroys the frame that top refers to.
            const TFrame done = top;
            frames.pop_back();
            // Off the path again, or a later reference to it would be taken for a circular one and
            // add nothing.
            onPath.erase(done.subFile);
            counted[done.subFile] = done.counts;
            (frames.empty() ? result : frames.back().counts).add(done.counts);
            continue;
        }
        // Advanced before a reference is entered, so the frame resumes behind it.
        TLDLine* line = top.subFile->getLine(top.next++);
        if (line->state != lsActive) continue;
        if (line->lineType != ltRef) {
            top.counts.addLine(line);
            continue;
        }
        TLDSubFile* used = line->getRefSubFile();
        if (!used || onPath.count(used)) continue;
        // For a sub-file of 12 triangles used three times, the first reference walks it and the
        // other two add the stored 12, which makes 36.
        if (const auto at = counted.find(used); at != counted.end()) {
            top.counts.add(at->second);
            continue;
        }
        onPath.insert(used);
        // This may move the frames in memory and leave top dangling, so it has to be the last step
        // of the round.
        frames.push_back({used, 0, {}});
    }
    return result;
}

// Adds in 64 bits, as the caller's total may already be near the largest int.
void addCount(int& total, int64_t more)
{
    total = static_cast<int>(std::min(static_cast<int64_t>(total) + more, TGeometryCounts::most));
}

}  // namespace

// Adds to what the four variables hold already, so a caller can sum over several sub-files and has
// to start them at a value of its own.
void TLDSubFile::countGeometry(int& triangles, int& quads, int& edges, int& condLines)
{
    const TGeometryCounts counts = countTree(this);
    addCount(triangles, counts.triangles);
    addCount(quads, counts.quads);
    addCount(edges, counts.edges);
    addCount(condLines, counts.condLines);
}

// ---- Load state ----

void TLDSubFile::settleLoadState()
{
    // A failed read wins over everything else. A header-only file has nothing to prepare and is
    // ready at once; a sub-file drawn as a mesh stops at sfLoaded, from where the render walk
    // requests its preparation.
    if (!file->readOk) {
        state = sfReadFail;
    } else if (file->headerOnly) {
        state = sfReady;
    } else {
        state = renderMode == rmSubPartMesh || renderMode == rmPartMesh ? sfLoaded : sfReady;
    }
    if (contentHandler) contentHandler->startListening();
}

void TLDSubFile::setPrepResult(bool ok)
{
    prepOk = ok;
    state = ok ? sfReady : sfPrepFailed;
    // Cleared after a failure as well, so the handler does not stay busy.
    if (contentHandler) contentHandler->busy = false;
}

int TLDSubFile::getSubstituteRenderData() const
{
    switch (state) {
    case sfLoading: return 0;
    case sfLoaded: case sfPrepping: return 1;
    case sfPrepFailed: return 4;
    case sfReadFail: return 3;
    case sfMissing: return 2;
    case sfReady: return dependenciesOk ? -1 : 1;
    default: return -1;
    }
}

// ---- Classification ----

namespace {

// The file types of the parts library (not models, sub-models or configurations).
bool isLibraryPartType(int type)
{
    // A type not listed, such as 7, 8 or 11, is neither an official nor an unofficial part for the
    // callers below.
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 12: case 13: case 14: case 15:
    case 16:
        return true;
    default:
        return false;
    }
}

const TLDFileTypeInfo* typeInfoOf(TLDLine* line)
{
    // The cast is unchecked: the hsFileType slot must hold nothing but a file type line. The
    // result points into that line and is valid only as long as the line lives.
    return line ? &static_cast<TLDFileTypeMetaLine*>(line)->info : nullptr;
}

// A file name such as "s\part.dat" or "p\48\box.dat": the letter, then a backslash.
bool hasFolderPrefix(const TWideString& name, wchar_t letter)
{
    // Setting bit 0x20 turns an ASCII capital into its small letter, so "S\" matches 's'; letter
    // itself has to be given in lower case. Three characters mean that at least one follows the
    // backslash.
    return name.length() >= 3 && (name[0] | 0x20) == letter && name[1] == L'\\';
}

}  // namespace

int TLDSubFile::getLevel() const
{
    // The handler is asked first, since paths and springs do not carry the part flag and would
    // otherwise pass for models.
    if (contentHandler) return contentHandler->getLevel();
    if (isData) return slData;
    return isPartLevel ? slPart : slModel;
}

int TLDSubFile::getSessionEditLevel() const
{
    return session ? TSubFileSessionLink::current()->updateEditLevel(session) : slNone;
}

int TLDSubFile::getDecimalCount(bool forFile) const
{
    // The library's "LDraw" settings; their defaults while there is no manager.
    if (!forFile) return libMan ? libMan->clipBoardDecCnt : 8;
    const int modelDecimals = libMan ? libMan->modelFileDecCnt : 6;
    const int partDecimals = libMan ? libMan->partFileDecCnt : 8;
    switch (getLevel()) {
    case slModel: return modelDecimals;
    case slPart: case slPath: case slSpring: return partDecimals;
    // Data and a handler without a level have no setting of their own, so the part flag decides.
    default: return isPartLevel ? partDecimals : modelDecimals;
    }
}

bool TLDSubFile::isEditable() const
{
    // An open session outweighs the checks below, even for a missing file.
    if (session) return true;
    if (state == sfMissing) return false;
    switch (getLevel()) {
    case slModel: case slPath: case slSpring: return true;
    case slPart: {
        const TLDEditorClient* editor = TLDEditorClient::current();
        // A part also needs an editor that permits part editing, and a file that is not an MPD.
        return editor && editor->allowsPartEdit() && !file->isMPD;
    }
    default: return false;
    }
}

bool TLDSubFile::isUnofficial()
{
    if (isData) return true;
    // When the header has a file type line it decides alone, whatever the location: a line with a
    // non-library type gives false here and in isOfficialPart.
    if (const TLDFileTypeInfo* info = typeInfoOf(headerInfo.get(hsFileType))) {
        return !info->official && isLibraryPartType(info->type);
    }
    if (file->locationKind == lkUnOffLibPrims || file->locationKind == lkUnOffLibParts) return true;
    return isPartLevel && !isLibraryLocation(file->locationKind);
}

// Not the opposite of isUnofficial: a model without a type line, outside the library, is neither.
bool TLDSubFile::isOfficialPart()
{
    if (isData) return false;
    if (const TLDFileTypeInfo* info = typeInfoOf(headerInfo.get(hsFileType))) {
        return info->official && isLibraryPartType(info->type);
    }
    if (isOfficialLocation(file->locationKind)) return true;
    return isPartLevel && isLibraryLocation(file->locationKind);
}

bool TLDSubFile::isUserModel() const
{
    if (isPartLevel) return false;
    // In a header-only file the mesh render modes do not count against a model.
    if (!file->headerOnly && (renderMode == rmSubPartMesh || renderMode == rmPartMesh)) return false;
    if (isTemplateLocation(file->locationKind) || state == sfMissing || isData) return false;
    return !isOfficialLocation(file->locationKind);
}

bool TLDSubFile::hasOfficialTypeLine()
{
    if (isData) return false;
    const TLDFileTypeInfo* info = typeInfoOf(headerInfo.get(hsFileType));
    // Holds for any file type, models included, where isOfficialPart also asks for a library part
    // type.
    return info && info->official;
}

bool TLDSubFile::isSubpart()
{
    if (!isPartLevel) return false;
    if (const TLDFileTypeInfo* info = typeInfoOf(headerInfo.get(hsFileType))) {
        return info->type == 2 || info->type == 13;
    }
    // The name counts only without a type line: "s\part.dat" with another type is no subpart.
    return hasFolderPrefix(fileName, L's');
}

bool TLDSubFile::isPrimitive()
{
    // Unlike isSubpart, this does not ask for the part flag first.
    if (const TLDFileTypeInfo* info = typeInfoOf(headerInfo.get(hsFileType))) {
        return info->type >= 3 && info->type <= 5;
    }
    return hasFolderPrefix(fileName, L'p');
}

bool TLDSubFile::isShortcut()
{
    const TLDFileTypeInfo* info = typeInfoOf(headerInfo.get(hsFileType));
    return info && info->type == 6;
}

bool TLDSubFile::isConfiguration()
{
    const TLDFileTypeInfo* info = typeInfoOf(headerInfo.get(hsFileType));
    return info && info->type == 8;
}

bool TLDSubFile::isMovedTo()
{
    // The cast gives null both for an empty slot and for a description line of another class, and
    // either means not moved.
    auto* description = dynamic_cast<TLDCommentLine*>(headerInfo.get(hsDescription));
    return description && description->metaText.startsWith("~Moved to", true);
}

bool TLDSubFile::qualifiesForEmbedding(const TLDFile* target, bool userModels, bool unofficial, bool official)
{
    // What already lives in the target file needs no embedding. Each flag then opens one test, and
    // a single match is enough.
    if (file == target) return false;
    if (unofficial && isUnofficial()) return true;
    if (official && isOfficialPart()) return true;
    return userModels && isUserModel();
}

void filterEmbeddable(TGrowArray<TLDSubFile*>& list, const TLDFile* file, TWideStringList& textureNames,
                      bool userModels, bool unofficial, bool official)
{
    // The list is packed in place: kept never passes the reading position, so no unread entry is
    // overwritten and the order stays.
    int kept = 0;
    TWideString texture;
    for (TLDSubFile* subFile : list) {
        // Missing textures are collected from all the listed sub-files, including those dropped
        // from the list right after.
        for (int i = 0; i < subFile->lineCount; i++) {
            const TLDLine* line = subFile->getLine(i);
            if (line->state != lsActive || line->getMetaId() != miTexMap) continue;
            if (static_cast<const TLDTexMapMetaLine*>(line)->getMissingTexture(texture)) {
                textureNames.addUnique(texture);
            }
        }
        if (subFile->qualifiesForEmbedding(file, userModels, unofficial, official)) list[kept++] = subFile;
    }
    // Only shortens the list; the sub-files dropped from it are not deleted.
    list.count = kept;
}

// ---- Caches and render data ----

void TLDSubFile::releaseRenderMesh(bool full)
{
    if (!renderData) return;
    renderData->clear(this);
    // Without full the render data object survives, and with it a bounds pointer into it.
    if (!full) return;
    renderData->releaseAllBuffers();
    // bounds may point into the mesh: it is set again by the next refresh.
    if (bounds == &renderData->boundingBox) {
        bounds = nullptr;
        // Makes the next refresh set bounds again, which is null until then.
        pickCacheDirty = true;
    }
    renderData.reset();
}

void TLDSubFile::releaseGLData()
{
    // A worker builds the mesh of a sub-file being prepared, and what its
    // content handler makes of it, without GL data: they are the worker's
    // until the result is in.
    if (state == sfPrepping) return;
    if (renderData) renderData->releaseAllBuffers();
    if (contentHandler) contentHandler->releaseGLData();
    // Removed lines are visited too, because they can still hold render data.
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->lineType == ltMeta) static_cast<TLDMetaLine*>(line)->freeRenderData();
    }
}

void TLDSubFile::freeRenderData(bool)
{
    // The GL lock comes with the rendering core's context handling; until then
    // every release runs on the GUI thread that owns the context.
    releaseGLData();
}

void TLDSubFile::freeRenderDataForUpdate()
{
    // With a handler only the handler's GL data goes; the mesh buffers and those of the metas
    // stay.
    if (contentHandler) {
        contentHandler->releaseGLData();
    } else {
        releaseGLData();
    }
}

void TLDSubFile::freeCaches()
{
    mirrorInfoCache.reset();
    hintsCache.reset();
}

// ---- Sub-file lists ----

TLDSubFile* findSubFileInList(const TGrowArray<TLDSubFile*>& list, const TWideString& name, bool ignoreCase)
{
    // With several sub-files of the same name the first in list order wins.
    for (TLDSubFile* subFile : list) {
        if (subFile->name.compare(name, ignoreCase) == 0) return subFile;
    }
    return nullptr;
}

void dropForeignUserModels(TGrowArray<TLDSubFile*>& list, const TLDFile* file)
{
    int kept = 0;
    for (TLDSubFile* subFile : list) {
        const TLDFile* owner = subFile->file;
        // The render mode alone does not tell, since a header-only file is never prepared as a
        // mesh.
        const bool preparedMesh = !owner->headerOnly &&
                                  (subFile->renderMode == rmSubPartMesh || subFile->renderMode == rmPartMesh);
        // Any one of these reasons keeps a sub-file. What goes is a plain model of another file
        // that is loaded from neither a template location nor missing.
        if (owner == file || subFile->isPartLevel || preparedMesh || isTemplateLocation(owner->locationKind) ||
            subFile->state == sfMissing || subFile->isData) {
            list[kept++] = subFile;
        }
    }
    list.count = kept;
}

void TLDSubFile::metaInfoChanged() { onDisplayInfoChanged(); }
