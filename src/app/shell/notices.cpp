/*
 * Holds the constant tables behind the numbered notices and the size names. A notice's id is its
 * index in three parallel arrays that give its key, its kind and its text, so an entry has to be
 * added, moved or removed in all three together. The size names work the same way with a pair of
 * arrays.
 */
#include "app/shell/notices.h"

// Position is what counts: "useAsDefAuthor" stands at 6, where the next tables hold
// nmkRememberedQuestion and the question about the default author. Entries without a name still
// hold their place, which keeps "spinCtrlRotStepCor1" at 14. A list shorter than nagMsgCount still
// compiles and ends in null pointers.
const char* const nagMsgKeys[nagMsgCount] = {
    "offTemplEditWarn", "newPathDocWarn", "newSpringDocWarn", "nestEditNoSubs", "useNonLDExtFileDrop", "",
    "useAsDefAuthor", "useAsDefLic", "", "", "", "", "", "", "spinCtrlRotStepCor1", "spinCtrlRotStepCor2"};

// Ids 0 to 5 are plain questions, 6, 7, 14 and 15 remembered ones, and 8 to 13 notes.
const TNagMsgKind nagMsgKinds[nagMsgCount] = {
    nmkQuestion, nmkQuestion, nmkQuestion, nmkQuestion, nmkQuestion, nmkQuestion,
    nmkRememberedQuestion, nmkRememberedQuestion,
    nmkNote, nmkNote, nmkNote, nmkNote, nmkNote, nmkNote,
    nmkRememberedQuestion, nmkRememberedQuestion};

// Neighbouring literals without a comma join into one text, as the long entries do on purpose. A
// comma lost between two entries would merge them and shift every later text by one id.
const char* const nagMsgTexts[nagMsgCount] = {
    "It's not recommended to edit official templates, are you sure?",
    "It's probably better to use one of the existing templates instead of creating a path from scratch, continue?",
    "It's probably better to use one of the existing templates instead of creating a spring from scratch, "
    "continue?",
    "Enabling nesting in a single (flat) model can be misused easily, continue?",
    "Not all dropped files have a known LDraw file extension, use those files anyway?",
    "Select all during nested mode can be dangerous and very confusing, are you sure you want to select "
    "everything?",
    "No default author is set, use this author info for all new subfiles?",
    "No default license is set, use this license type for all new subfiles?",
    "Do note; this library file is loaded from a zipped location, changes can not be saved. Any shadow file "
    "changes can be saved though.",
    "Do note; this shadow file is loaded from a zipped location, changes can not be saved. Any main library file "
    "changes can be saved though.",
    "Do note; both the library and shadow file are loaded from a zipped location, changes can not be saved.",
    "The changes for this library file were not saved because it uses a zipped location. Any shadow file changes "
    "were saved though.",
    "The changes for this shadow file were not saved because it uses a zipped location. Any main library file "
    "changes were saved though.",
    "None of the changes for this part were saved as both the library and the shadow use a zipped location.",
    "Spin camera control is currently active, this will limit step rotations. Switch to trackball control?",
    "Step rotations are currently active, spin camera control will limit those rotations. Disable step "
    "rotations?"};

// Same order as sizeCaptions: index 1 is "medium" here and "Medium" there.
const char* const sizeKeys[sizeNameCount] = {"small", "medium", "normal"};
const char* const sizeCaptions[sizeNameCount] = {"Small", "Medium", "Normal"};
