// New content for a sub-file: single lines typed as LDraw text, pasted blocks
// of lines, parts, sub-models and templates used as items. The checks here
// decide whether a line may enter the sub-file and whether a sub-file may be
// referenced from it.
#include <algorithm>

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "base/path_utils.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_list.h"
#include "ldraw/lines/vnk_meta_registry.h"
#include "library/copy_paste_options.h"
#include "library/ld_dir_cache.h"
#include "library/ld_editor_client.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "library/paste_transform.h"

namespace {

// A line made from the text and parsed into the log context; null when the
// factory made nothing.
TLDLine* makeLine(TLDSubFile* subFile, const TWideString& text, TLogContext* log)
{
    // The factory picks the line class and leaves in rest what that class has to parse. The new
    // line is in no sub-file yet, so the caller must add it or delete it.
    TWideString rest;
    TLDLine* line = createLineFromText(subFile->file, subFile, text, rest);
    if (line) line->parseText(rest, false, log);
    return line;
}

// The name shown in the item checks: its MPD name inside the target's own
// file, its file name elsewhere.
const TWideString& shownName(const TLDSubFile* item, const TLDSubFile* target)
{
    return item->file == target->file ? item->name : item->fileName;
}

// A paste that leaves the user's settings alone: the plain paste answers.
TCopyPasteOptions plainPasteOptions()
{
    TCopyPasteOptions options;
    options.setPlainPaste();
    return options;
}

// The first line with a colour leads the paste: its placement is what the paste transform is
// worked out from. Without such a line the first one leads, and an empty list gives null.
TLDLine* findMainLine(const TGrowArray<TLDLine*>& lines)
{
    for (int i = 0; i < lines.count; i++) {
        if (lines[i]->hasColour()) return lines[i];
    }
    return lines.isEmpty() ? nullptr : lines[0];
}

bool isTemplate(const TLDSubFile* subFile)
{
    return subFile->file && isTemplateLocation(subFile->file->locationKind);
}

// The lines of a template that its header record already gave the new
// sub-file: its header lines but the preview line, and the empty lines between
// them. The empty line behind the header stays to keep it apart from the
// content.
void recordedHeaderLines(TLDSubFile* source, TGrowArray<TLDLine*>& lines)
{
    source->headerInfo.getOrderedLines(lines, false);
    const int preview = lines.indexOf(source->headerInfo.get(hsPreview));
    if (preview >= 0) lines.removeAt(preview);
    int last = -1;
    for (const TLDLine* line : lines) last = std::max(last, line->index);
    for (int i = 0; i < last; i++) {
        TLDLine* line = source->getLine(i);
        if (line->lineType == ltEmpty) lines.add(line);
    }
}

}  // namespace

// ---- Checks ----

bool TLDSubFile::canUseSubFile(TLDSubFile* item, bool insert, TWideString* message)
{
    if (!item) return false;
    // A content handler replaces the data rule altogether; its own answer decides, and it may
    // write the message itself.
    if (contentHandler) {
        if (!contentHandler->canUseSubFile(item, insert, message)) return false;
    } else if (insert && (isData || item->isData)) {
        if (message) *message = TWideString("Part usage not allowed in this kind of subfile.");
        return false;
    }
    // Without a message the answer rests on the rule above and the circular check alone. The tests
    // further down run only for callers that pass one.
    if (!message) return !item->references(this, true);

    // True for a block of another document that is not that document's main sub-file. Such a block
    // is known only by a FILE line inside its own MPD, so a reference from outside could not find
    // it.
    const bool foreignMPD = item->file != file && item->file && item->file->subFiles.count > 0 &&
                            item->file->subFiles[0] != item;
    if ((!item->file && file) || foreignMPD) {
        *message = TWideString(strFormat("Using subfile \"%s\" outside its main (MPD) file is not permitted.",
                                           item->name.toUTF8().c_str()),
                               true);
        return false;
    }
    if (item->file && !isTemplate(item) && item->file != file && item->file->libName.isEmpty() &&
        item->file->subFiles[0] == item) {
        bool isPath = false;
        item->getRefName(this, isPath, nullptr);
        if (!isPath) {
            *message = TWideString(strFormat(file->fileName.isEmpty()
                                                 ? "\"%s\" might not resolve next time and or in other LDraw "
                                                   "software. You probably need to save this file to disk first."
                                                 : "\"%s\" has a different location then this subfile, it might "
                                                   "not resolve next time and or in other LDraw software.",
                                             shownName(item, this).toUTF8().c_str()),
                                   true);
        }
    }
    // If A already uses B, inserting A into B would close a circle. So the question goes to the
    // item, whether it refers to this sub-file, and not the other way round.
    if (item->references(this, true)) {
        *message = TWideString(strFormat(insert ? "Cannot insert item \"%s\", it would create a circular dependency"
                                                : "Cannot use item \"%s\", it would create a circular dependency",
                                         shownName(item, this).toUTF8().c_str()),
                               true);
        return false;
    }
    return true;
}

bool TLDSubFile::canPasteInto()
{
    // The order decides: a handler answers for its own sub-file, encoded data never takes pasted
    // lines, and a sub-file without a prepared mesh takes them at any edit level.
    if (contentHandler) return contentHandler->canPasteInto();
    if (isData) return false;
    if (!hasPreparedMesh(this)) return true;
    // A part or primitive takes pasted lines only while it is edited at part level.
    return getSessionEditLevel() == slPart;
}

// Lines behind the shadow marker are merged content, so new lines must land in front of it. With
// the marker at 20, an insert at 25 moves to 20. An append whose step ends at 15 stays an append,
// while one that would end at 22 becomes an insert at 20. holdsShadowContent is asked first
// because the marker is used without a test.
void TLDSubFile::keepInFrontOfShadow(int& position, bool& append)
{
    if (!holdsShadowContent()) return;
    const int marker = file->shadowMarker->index;
    if (append) {
        if (getStepInsertIndex(position) <= marker) return;
        append = false;
        position = marker;
    } else if (position > marker) {
        position = marker;
    }
}

// ---- Single lines and pastes ----

TLDLine* TLDSubFile::addNewLine(const TWideString& text, int& position, bool append)
{
    // A sub-file that is still loading takes no new lines; the call is logged and changes nothing.
    if (state <= sfLoading) {
        logOutOfSync("TLDSubFile::addNewLine");
        return nullptr;
    }
    TLogFileSection section("Adding line \"" + text.toUTF8() + "\".", filePath);
    TLDLine* line = makeLine(this, text, &section);
    if (!line) return nullptr;
    if (!canAddLine(line, true, nullptr, false)) {
        if (logAdmits(logLevelError)) {
            logMsg(&section, logLevelError, "Line not supported or not allowed in target subfile \"%s\".",
                   fileName.toUTF8().c_str());
        }
        delete line;
        return nullptr;
    }
    line->setRefName(&section);
    keepInFrontOfShadow(position, append);
    // Until this call succeeds the line belongs to this method, so each failure before or at this
    // point deletes it. Afterwards the sub-file owns it, even when the method returns null.
    if (addOrInsLine(position, line, append, true) < 0) {
        delete line;
        return nullptr;
    }
    // A line that did not end active stays in the sub-file, where undo and
    // saving treat it like any other inactive line.
    return line->state == lsActive ? line : nullptr;
}

// The lines are placed first, and only then are the options asked, unwanted lines stripped and
// placements corrected. The options need the placed lines and their main line to know which
// questions apply. The result is the number of lines that remain, and output holds exactly those.
int TLDSubFile::addNewLinesOf(const TWideStringList& texts, int& position, bool append, int& stepCounter,
                              const TMatrix& workMatrix, TGrowArray<TLDLine*>& output, bool* ignoreWorkOri,
                              const TMatrix* targetMatrix, bool useUserOptions)
{
    output.clear();
    if (ignoreWorkOri) *ignoreWorkOri = false;
    if (state <= sfLoading) {
        logOutOfSync("TLDSubFile::addNewLinesOf {paste}");
        return 0;
    }
    if (!canPasteInto() || texts.count() == 0) return 0;

    TLogFileSection section("LDraw lines paste", filePath);
    // Done once before the loop; placeLine gets position, append and the step counter from here
    // on.
    keepInFrontOfShadow(position, append);
    int count = 0;
    for (int i = 0; i < texts.count(); i++) {
        TLDLine* line = makeLine(this, texts[i], &section);
        bool placed = false;
        if (line && canAddLine(line, !append, nullptr, false)) {
            line->markChanged();
            bool colourKept = false;
            placed = placeLine(line, nullptr, nullptr, position, append, stepCounter, output, false, colourKept,
                               false);
        }
        if (placed) {
            count++;
            continue;
        }
        // Reached for a line that was refused as well as for a null one, where delete does
        // nothing. A refused line is logged and the paste goes on with the next text.
        delete line;
        if (logAdmits(logLevelWarning)) {
            logMsg(&section, logLevelWarning, "Line not supported for paste or not allowed in target subfile, line: %s",
                   texts[i].toUTF8().c_str());
        }
    }

    // Without the library manager there are no standing answers, so the plain options serve.
    const bool userOptions = useUserOptions && libMan;
    TCopyPasteOptions options = plainPasteOptions();
    TLDLine* mainLine = findMainLine(output);
    if (userOptions) {
        TLineList pasted;
        pasted.addArray(output);
        // The answers given are the standing ones for the next paste.
        TCopyPasteOptions& standing = libMan->copyPasteOptions;
        standing.preparePaste(pasted, mainLine, workMatrix);
        if (standing.anyApplies()) {
            TLDEnvironment* environment = TLDEnvironment::shell();
            // A cancelled dialog, or no shell to show it, takes back the lines already placed and
            // reports an empty paste.
            if (!environment || !environment->runCopyPasteCfgDlg(standing, TLDEnvironment::copyPasteModePaste)) {
                deleteListedLines(output, true);
                output.clear();
                return 0;
            }
        }
        options = standing;
    }

    bool correctPosition = TCopyPasteOptions::applies(options.pasteCorPos);
    bool correctOrientation = TCopyPasteOptions::applies(options.pasteCorOri);
    if (ignoreWorkOri) *ignoreWorkOri = TCopyPasteOptions::applies(options.pasteIgnoreWrkOri);
    TMatrix transform;
    // This must come before the loop below, which changes the main line's placement, the very
    // matrix the transform is derived from.
    const bool transformApplies = calcPasteTransform(mainLine ? mainLine->getPosOri() : nullptr, correctPosition,
                                                     correctOrientation, transform, nullptr, targetMatrix);

    TGrowArray<TLDLine*> stripped;
    // The walk runs backwards because removeAt shifts the later entries down. A stripped main line
    // is forgotten here, as it is deleted below and must not be compared again. The transform
    // derived from it still serves the other lines.
    for (int i = output.count - 1; i >= 0; i--) {
        if (output[i]->isAllowedForPaste(options, false)) continue;
        stripped.add(output[i]);
        if (output[i] == mainLine) mainLine = nullptr;
        output.removeAt(i);
        count--;
    }
    if (!stripped.isEmpty()) deleteListedLines(stripped, true);
    if (count > 0 && !output.isEmpty()) dependenciesOk = false;

    for (int i = 0; i < output.count; i++) {
        TLDLine* line = output[i];
        line->markChanged();
        if (TMatrix* posOri = line->getPosOri()) {
            TMatrix placement = *posOri;
            // The main line is corrected by itself. The others share one transform, so they keep
            // their arrangement relative to each other.
            if (line == mainLine) {
                stripPosOriAndCombine(&placement, correctPosition, correctOrientation, nullptr, targetMatrix);
            } else if (transformApplies) {
                placement.setMul(*posOri, transform);
            }
            line->setPosOri(placement);
        }
        if (line->isRef()) line->setRefName(&section);
    }

    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Pasted %i line(s).", count);
    // One notice covers the whole paste, and none is sent when every line was refused or stripped.
    if (count >= 1) contentChanged(true, true);
    return count;
}

// ---- Items and templates ----

bool TLDSubFile::insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position,
                            bool append, int& stepCounter, TGrowArray<TLDLine*>& output, bool& cancelled,
                            bool& refAdded)
{
    // Both results are set before the first return, so a caller can read them after any failure.
    // cancelled tells a user's refusal from an insert that failed.
    cancelled = false;
    refAdded = false;
    if (!item) return false;
    keepInFrontOfShadow(position, append);
    // The step is resolved from the position the shadow rule has already corrected; swapped, it
    // could be resolved for a place the lines do not go to.
    resolveInsertStep(position, append, stepCounter);

    if (isTemplate(item)) {
        enum { useInline, useMPD, useLoose };
        TWideStringList choices;
        // uses runs parallel to choices because some entries may be left out. If inlining is not
        // offered but an MPD block is, answer 0 means useMPD, so the answer must be looked up here
        // and not taken as the enum value.
        TGrowArray<int> uses;
        if (item->renderMode == rmRefs && !item->contentHandler) {
            choices.add(TWideString("Inline template into current session."));
            uses.add(useInline);
        }
        const TLDDirCache* node = file->dirCache;
        if (!node || (!isLibraryLocation(node->kind) && !file->getShadowLocation())) {
            choices.add(TWideString("create a new MPD subfile with this template."));
            uses.add(useMPD);
        }
        choices.add(TWideString("create a new loose file with this template."));
        uses.add(useLoose);
        TLDEnvironment* environment = TLDEnvironment::shell();
        const int choice =
            environment
                ? environment->runChoice(TWideString(), TWideString("How do you want to use this template"), choices)
                : -1;
        // No shell gives -1 and counts as a cancel.
        if (choice < 0 || choice >= uses.count) {
            cancelled = true;
            return false;
        }
        if (uses[choice] == useInline) {
            TGrowArray<TLDLine*> objects;
            item->collectObjectLines(objects);
            for (int i = 0; i < objects.count; i++) {
                TLDLine* source = objects[i];
                TMatrix placement;
                TMatrix* own = source->getPosOri();
                if (own && matrix) placement.setMul(*own, *matrix);
                const TLDrawColor* sourceColour = source->getColour();
                // Colour 16 is LDraw's main colour, which takes the colour of whatever places it.
                // Lines with it, or with no colour found, get the colour passed in; a line with a
                // colour of its own keeps it.
                const bool inherits = source->hasColour() && (!sourceColour || sourceColour->code == 16);
                TLDLine* copy = source->cloneInto(own && matrix ? &placement : nullptr, this,
                                                  inherits ? colour : nullptr, 0, position);
                if (!copy) continue;
                // A copy that cannot be added is deleted and the rest go on, so inlining succeeds
                // as soon as one line has entered.
                if (addOrInsLine(position, copy, append, true) < 0) {
                    delete copy;
                    continue;
                }
                advanceInsertStep(copy, position, append, stepCounter);
                output.add(copy);
            }
            return !output.isEmpty();
        }
        TSubFileHeaderProps props;
        props.readFrom(item, false);
        props.applyUserDefaults(true);
        // The template's "Name:" names the template; the copy's names the copy.
        if (!props.name.isEmpty()) props.syncName = true;
        TLDSubFile* made = nullptr;
        if (uses[choice] == useMPD) {
            TWideString base;
            TWideString extension;
            splitExtension(item->fileName, base, extension);
            made = file->addNewMPDSubFileCore(skUnknown, base, false, &props, true);
        } else if (libMan) {
            made = libMan->createFile(skUnknown, &props);
        }
        if (!made) return false;
        // The template's lines go in first, so the reference is made to a sub-file whose kind is
        // already derived, and the session test below reads settled values.
        made->replicateLines(item);
        if (!addItemRef(made, matrix, colour, position, append, output, refAdded)) return false;
        TLDEditorClient* editor = TLDEditorClient::current();
        if (made->wantsOwnSession(false) && editor) editor->openSession(made, false);
        return true;
    }

    if (contentHandler) return contentHandler->insertItem(item, matrix, colour, position, append, output, refAdded);

    // At part level an item enters as a SNAP_INCL meta and not as a type 1 line. It carries no
    // colour and leaves refAdded false. Without a registered class for the meta nothing can be
    // inserted.
    if (getSessionEditLevel() == slPart) {
        // The SNAP_INCL class belongs to snapping, which registers it.
        const TVornikMetaConstructor makeInclude = registeredVornikMeta(kwSnapIncl);
        if (!makeInclude) return false;
        TLDLine* include = makeInclude(nullptr, file, TWideString(), this);
        include->setRefSubFile(item);
        include->setPosOri(matrix ? *matrix : TMatrix());
        if (addOrInsLine(position, include, append, true) < 0) {
            delete include;
            return false;
        }
        output.add(include);
        return true;
    }

    return addItemRef(item, matrix, colour, position, append, output, refAdded);
}

// refAdded and output change only after the reference is really in the sub-file, so a failure
// leaves both as they were.
bool TLDSubFile::addItemRef(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position, bool append,
                            TGrowArray<TLDLine*>& output, bool& refAdded)
{
    TLDLine* ref = addRef(item, matrix, colour, position, append);
    if (!ref) return false;
    output.add(ref);
    refAdded = true;
    return true;
}

void TLDSubFile::replicateLines(TLDSubFile* source)
{
    TLogFileSection section("copy template", filePath);
    TGrowArray<TLDLine*> written;
    recordedHeaderLines(source, written);
    // Merged shadow content starts at the marker and is not part of the template's own lines, so
    // the copy stops there.
    const int end = source->holdsShadowContent() ? source->file->shadowMarker->index : source->lineCount;
    for (int i = 0; i < end; i++) {
        TLDLine* line = source->getLine(i);
        // Besides the lines the header record already wrote, removed lines and those that cleanup
        // must keep are left behind.
        if (line->state == lsRemoved || !line->isRemovableByCleanup() || written.indexOf(line) >= 0) continue;
        addLine(line->cloneInto(nullptr, this, nullptr, 0, -1), 0, true);
    }
    if (logAdmits(logLevelProgress)) logMsg(&section, logLevelProgress, "Done replicating lines, initializing subfile.");
    // The order matters: the old mesh goes first, then the kind is derived from the new lines,
    // then the references are resolved, and the load state is settled last from the result.
    releaseRenderMesh(false);
    processLines(&section, false);
    resolveRefs(&section, false);
    settleLoadState();
}
