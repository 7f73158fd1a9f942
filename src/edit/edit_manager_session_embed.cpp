// Embedding and detaching MPD content: unofficial parts the selection uses
// copied into the current file, and embedded sub-files the selection uses
// written out as files of their own. The copies made in the document, the
// sub-files taken out of it and the changed reference lines form one
// undoable step; the files written to disk stay.
#include <filesystem>
#include <fstream>

#include "app/shell/env_manager.h"
#include "base/folder_paths.h"
#include "base/path_utils.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager_session.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/nested_mutation.h"
#include "edit/sub_file_creation_mutation.h"
#include "edit/sub_file_deletion_mutation.h"
#include "edit/subfile_detach_options.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_type_info.h"
#include "ldraw/lines/ld_line.h"

namespace {

// Adds the sub-file and, once each, everything it uses that passes the test.
template <typename Test>
void addWithDependencies(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& out, const Test& wanted)
{
    if (!subFile || out.indexOf(subFile) >= 0 || !wanted(subFile)) return;
    out.add(subFile);
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        const TLDLine* line = subFile->getLine(i);
        if (line->state == lsActive && line->isRef()) addWithDependencies(line->getRefSubFile(), out, wanted);
    }
}

// Every active reference line of the file that uses one of the sub-files.
void collectRefsTo(TLDFile* file, const TGrowArray<TLDSubFile*>& used, TGrowArray<TLDLine*>& out)
{
    for (TLDSubFile* subFile : file->subFiles) {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->state == lsActive && line->isRef() && used.indexOf(line->getRefSubFile()) >= 0) out.add(line);
        }
    }
}

bool holdsFolderSeparator(const TWideString& text)
{
    return text.findChar(L'/') >= 0 || text.findChar(L'\\') >= 0;
}

// Whether a file may be written at the path: its folder exists or can be made
// and takes a new file.
bool canWriteAt(const TWideString& path)
{
    std::error_code error;
    const std::filesystem::path target(path.toUTF8());
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) return false;
    const bool existed = std::filesystem::exists(target, error);
    std::ofstream probe(target, std::ios::app | std::ios::binary);
    const bool writable = static_cast<bool>(probe);
    probe.close();
    if (writable && !existed) std::filesystem::remove(target, error);
    return writable;
}

// The name with the prefix in front of its file part, after any folder.
TWideString prefixedName(const TWideString& name, const TWideString& prefix)
{
    const int slash = name.findLastOf(TWideString("/\\"));
    return name.subStr(0, slash + 1) + prefix + name.subStr(slash + 1);
}

// The path a detached sub-file is written to, inside the folder; false once
// the user was told why not or declined to overwrite a file.
bool detachPathAccepted(const TWideString& folder, const TWideString& name, TWideString& path)
{
    TWideString message;
    if (!TLDFile::makeDetachPath(folder, name, path, message)) {
        envMan->runMessage(message);
        return false;
    }
    if (std::filesystem::exists(path.toUTF8())) {
        const TWideString question(strFormat("File \"%s\" exists, do you want to overwrite? No will cancel the "
                                             "detachment operation.",
                                             path.toUTF8().c_str()),
                                   true);
        if (envMan->runConfirm(TWideString(), question) != TEnvManager::answerYes) return false;
    }
    if (!canWriteAt(path)) {
        envMan->runMessage(TWideString(strFormat("Could not create or write \"%s\"", path.toUTF8().c_str()), true));
        return false;
    }
    return true;
}

}  // namespace

bool TEditManagerSession::embedUnofficial()
{
    if (!subFile || selection.itemCount() == 0 || !inEditingMode()) return false;
    TLDSubFile* target = getNewLinesTarget();
    if (target->contentHandler) {
        tellUser(generatedContentRefusal);
        return false;
    }
    TLDSubFile* fileMain = target->file->subFiles[0];
    TLDFileTypeInfo type;
    fileMain->getFileType(type);
    if (fileMain->isPartLevel && type.hasType()) {
        tellUser("MPD submodels are not supported for this kind of file.");
        return false;
    }
    TGrowArray<TLDLine*> lines;
    selection.collectLines(lines);
    TLDFile* targetFile = target->file;
    // Everything the selection uses, also through content that stays (a
    // sub-model of this file may use unofficial parts); then what may be
    // copied, and the texture images that only those copies use.
    TGrowArray<TLDSubFile*> items;
    for (TLDLine* line : lines) {
        addWithDependencies(line->getRefSubFile(), items, [](TLDSubFile*) { return true; });
    }
    TWideStringList textures;
    filterEmbeddable(items, targetFile, textures, false, true, false);
    // Only the copies' textures: a part that stays in the library finds its
    // images there, so the kept list is examined once more.
    textures.clear();
    filterEmbeddable(items, targetFile, textures, false, true, false);
    if (items.isEmpty()) {
        tellUser("Current selection holds no embeddable items.");
        return false;
    }
    if (!envMan || envMan->runConfirm(TWideString(), TWideString("Are you sure you want to embed the selected "
                                                                 "unofficial items? There is only a partial undo "
                                                                 "for this action.")) != TEnvManager::answerYes) {
        return false;
    }
    TWideString prefix;
    for (;;) {
        if (!envMan->runInput(prefix, TWideString("Optional prefix, leave empty for none."), TWideString())) {
            return false;
        }
        prefix.trim();
        if (prefix.findFirstOf(TWideString(":?*")) < 0 && !holdsFolderSeparator(prefix)) break;
        tellUser("The prefix must be a filename safe string, \":?*\" are invalid characters.");
    }
    TGrowArray<TLDSubFile*> made;
    TGrowArray<TLDSubFile*> images;
    const bool wasMPD = targetFile->isMPD;
    const bool hadMainFileLine = targetFile->subFiles[0]->fileLine != nullptr;
    if (!targetFile->embedSubFiles(items, made, prefix) || made.count != items.count ||
        !targetFile->embedDataFiles(textures, images, prefix) || images.count != textures.count()) {
        tellUser("Could not embed the current selection.");
        return false;
    }
    selection.clearSel(scrCleared);
    // Undo takes the references back first, then the copies, each copy
    // before those it uses (the items list users before what they use), the
    // images last with the MPD form the file took.
    auto outer = std::make_unique<TMutationList>(this, hubChannelNone);
    TGrowArray<TLDSubFile*> copies;
    copies.addArray(images);
    for (int i = made.count - 1; i >= 0; i--) copies.add(made[i]);
    for (TLDSubFile* copy : copies) {
        const bool first = outer->isEmpty();
        outer->add(std::make_unique<TSubFileCreationMutation>(copy, first && !wasMPD, first && !hadMainFileLine,
                                                              false));
    }
    // The references and texture maps of the file point at the copies.
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeRefName);
    targetFile->remapRefs(items, made, textures, images, step.get());
    outer->add(std::make_unique<TNestedMutation>(std::move(step)));
    setPickMode(pmNone);
    registerStep(std::move(outer));
    return true;
}

bool TEditManagerSession::detachSelContent()
{
    if (!subFile || selection.itemCount() == 0 || !inEditingMode()) return false;
    TLDFile* file = subFile->file;
    TGrowArray<TLDSubFile*> items;
    TGrowArray<TLDLine*> lines;
    selection.collectLines(lines);
    for (TLDLine* line : lines) {
        addWithDependencies(line->getRefSubFile(), items, [this, file](TLDSubFile* used) {
            return used->file == file && used != subFile;
        });
    }
    const char* refusal = nullptr;
    if (subFile->contentHandler) {
        refusal = generatedContentRefusal;
    } else if (file->subFiles.count < 2) {
        refusal = "This operation is only available in a MPD file.";
    } else if (interactionMode == imEditNest) {
        refusal = "This action is not available in nested mode.";
    } else if (items.isEmpty()) {
        refusal = "Current selection holds no detachable items.";
    } else if (file->folder.isEmpty() || subFile->isNew) {
        refusal = "Operation not available for a new file, please save it to disk first.";
    }
    if (refusal) {
        tellUser(refusal);
        return false;
    }
    if (!envMan || envMan->runConfirm(TWideString(), TWideString("Are you sure you want to detach the selected mpd "
                                                                 "content? There is only a partial undo for this "
                                                                 "action.")) != TEnvManager::answerYes) {
        return false;
    }
    TSubfileDetachOptions options;
    options.folder = file->folder;
    TWideStringList names;
    TWideStringList paths;
    // A refused name or file opens the options again with what was entered.
    for (bool accepted = false; !accepted;) {
        if (!envMan->runSubfileDetachDlg(options.folder, options.prefix, options.remove)) return false;
        // The prefix goes in front of file names: a folder in it would lead
        // the files elsewhere.
        if (holdsFolderSeparator(options.prefix)) {
            tellUser("The prefix must be a filename safe string, \"/\" and \"\\\" are invalid characters.");
            continue;
        }
        names.clear();
        paths.clear();
        accepted = true;
        for (const TLDSubFile* item : items) {
            TWideString path;
            const TWideString name = prefixedName(item->name, options.prefix);
            if (!detachPathAccepted(options.folder, name, path)) {
                accepted = false;
                break;
            }
            names.add(name);
            paths.add(path);
        }
    }
    TGrowArray<TLDSubFile*> written;
    if (!file->detachSubFilesToFiles(items, options.folder, names, written) || written.isEmpty()) {
        tellUser("Could not detach the current selection.");
        return false;
    }
    TGrowArray<TLDLine*> users;
    collectRefsTo(file, written, users);
    TMutationList* removal = nullptr;
    TMutationList* insertion = nullptr;
    auto outer = makeRemoveInsertStep(removal, insertion);
    TGrowArray<TLDLine*> copies;
    TGrowArray<TLDLine*> selected;
    for (TLDLine* line : users) {
        // References between detached sub-files were written with the files.
        if (written.indexOf(line->subFile) >= 0) continue;
        TWideString name = makeRelPath(paths[items.indexOf(line->getRefSubFile())], line->file->folder);
        name.flipPathSeps(true);
        int at = line->index + 1;
        TLDLine* copy = line->cloneInto(nullptr, line->subFile, nullptr, 0, at);
        if (!copy || line->subFile->addOrInsLine(at, copy, false, true) < 0) {
            delete copy;
            continue;
        }
        copy->getRefNameText(name);
        removal->add(std::make_unique<TLineInsDelMutation>(line, true));
        insertion->add(std::make_unique<TLineInsDelMutation>(copy, false));
        copies.add(copy);
        if (copy->subFile == subFile) selected.add(copy);
    }
    if (options.remove) {
        for (TLDSubFile* detached : written) {
            auto deletion = std::make_unique<TSubFileDeletionMutation>(detached);
            // Out before the copies resolve their names, so that they find
            // the written files.
            deletion->apply();
            outer->add(std::move(deletion));
        }
    }
    for (TLDLine* copy : copies) copy->setRefName(nullptr);
    selectNewLines(selected, scrNothingSelected, selected.isEmpty() ? nullptr : selected[0]);
    setPickMode(pmNone);
    registerStep(std::move(outer));
    followSelection(true);
    return true;
}
