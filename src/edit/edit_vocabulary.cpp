/*
 * Defines the text tables of the editing enumerations, which callers read by using the enum value
 * as the index. Tables of one enumeration run in parallel, so a reordering must be made in all of
 * them and in the enum. Including the header matters for linking: a const array at namespace scope
 * is internal to its file unless an extern declaration came before it. The explicit sizes reject
 * surplus entries, but a forgotten one compiles and leaves a null pointer at the end.
 */
#include "edit/edit_vocabulary.h"

// No enum in the header names these values, so position is the only link: 3 is "path", shown as
// "Path part".
const char* const docKindCodeNames[docKindCount] = {"model", "part", "data", "path", "spring"};
const char* const docKindDisplayNames[docKindCount] = {"Model", "Part", "Data", "Path part", "Spring part"};
const char* const docKindDescriptions[docKindCount] = {
    "A plain model document.", "A part document.", "A data document.",
    "A flexible part document, like a pneumatic hose or electric wire.",
    "A spring based part document, like a technic shock absorber."};

// Kinds 1 to 5, subFile to conLine, coincide with the LDraw line type numbers. The last,
// springAnchor, is 64; inserting a kind earlier would renumber all that follow it.
const char* const lineItemKindCodeNames[lineItemKindCount] = {
    "none", "subFile", "line", "triangle", "quad", "conLine", "filler", "comment", "BFCCertify", "BFCWinding",
    "BFCClip", "BFCInvert", "colorDef", "step", "rotStep", "bufExChgSave", "bufExChgLoad", "name", "author",
    "fileType", "license", "history", "historyOffInit", "historyUnOffInit", "historyMadeOff", "print", "write",
    "pause", "save", "clear", "command", "help", "MLCadGroup", "keywords", "theme", "category", "avatar",
    "preview", "texMapStart", "texMapNext", "texMapFallback", "texMapEnd", "unkownMLCadMeta",
    "unkownLSynthMeta", "unkownLPubMeta", "unkownVornikMeta", "script", "snapClear", "snapCyl", "snapClp",
    "snapFgr", "snapGen", "snapIncl", "mirrorInfo", "hints", "markerTemp", "markerStat", "pathAnchor",
    "pathPointBezier", "pathPointCircle", "pathSkin", "pathLength", "springPoint", "springSection",
    "springAnchor"};

// imWaiting = 4 has no entry in the four mode tables, so a range check against intModeCount must
// come before the lookup, or that mode reads past the end.
const char* const intModeCodeNames[intModeCount] = {"view", "editNorm", "editNest", "ani"};
const char* const intModeShortNames[intModeCount] = {"View", "Normal", "Nested", "Animation"};
const char* const intModeCaptions[intModeCount] = {"View / readonly", "Normal editing", "Nested editing",
                                                   "Animation"};
const char* const intModeHints[intModeCount] = {
    "Enable view mode, disables all editing in the current session.", "Enable normal editing.",
    "Enable nested editing.", "Enable animation/playback mode."};

// Reading back by position turns a stored "rel", or "REL", into 1, which is smRel.
const char* const snapModeCodeNames[snapModeCount] = {"none", "rel", "abs"};
const char* const snapModeDisplayNames[snapModeCount] = {"Disabled", "Relative", "Absolute"};

// The order follows TRegenMode: "minorDir" is 2, refreshing directly on any change, and "manualBG"
// is 3.
const char* const regenModeCodeNames[regenModeCount] = {"majorBG", "majorDir", "minorDir", "manualBG"};
const char* const regenModeDisplayNames[regenModeCount] = {
    "In background after major change", "Directly after major change", "Directly on any change", "Manual"};

const char* const dynPartsIntModeCodeNames[dynPartsIntModeCount] = {"normal", "highPrio"};
const char* const dynPartsIntModeDisplayNames[dynPartsIntModeCount] = {"Normal", "High prio"};

// Auto sits in the middle as 1 and yes is 2, so a plain nonzero test would take auto for yes.
const char* const triStateCodeNames[triStateCount] = {"no", "auto", "yes"};
const char* const triStateDisplayNames[triStateCount] = {"No", "Auto", "Yes"};

// Has code names only; the header declares no display names for the placement.
const char* const newSubModelPlacementCodeNames[newSubModelPlacementCount] = {"relPos", "rel", "abs"};

const char* const headerDlgShowKindCodeNames[headerDlgShowKindCount] = {"new", "save", "none"};

// Each plane is named by the two axes it spans, so the index is the number of the axis left out: 0
// is YZ without X, 1 is XZ without Y, 2 is XY without Z.
const char* const editPlaneCodeNames[editPlaneCount] = {"YZ", "XZ", "XY"};
const char* const editPlaneDisplayNames[editPlaneCount] = {"Sides", "Top and bottom", "Front and back"};
const char* const editPlaneHints[editPlaneCount] = {"Change the editing view to 'sides' (YZ plane)",
                                                    "Change the editing view to 'top/bottom' (XZ plane)",
                                                    "Change the editing view to 'front/back' (XY plane)"};

// The third mode moves the selection centre, not the selection: index 2 gives "cenMode", "Sel cen
// move" and "CEN".
const char* const kbEditModeCodeNames[kbEditModeCount] = {"rotate", "move", "cenMode"};
const char* const kbEditModeDisplayNames[kbEditModeCount] = {"Rotate", "Sel move", "Sel cen move"};
const char* const kbEditModeShortTexts[kbEditModeCount] = {"ROT", "MOV", "CEN"};

const char* const perRotCtrlKindCodeNames[perRotCtrlKindCount] = {"ball", "spin"};
const char* const perRotCtrlKindDisplayNames[perRotCtrlKindCount] = {"Trackball", "Spin"};
const char* const perRotCtrlKindShortTexts[perRotCtrlKindCount] = {"TBL", "SPN"};

const char* const frustumKindCodeNames[frustumKindCount] = {"frusBox", "frusCube"};
const char* const frustumKindDisplayNames[frustumKindCount] = {"Frustum box", "Frustum cube"};

const char* const zoomModeCodeNames[zoomModeCount] = {"center", "cursor", "selCursor", "selCenter"};
const char* const zoomModeDisplayNames[zoomModeCount] = {"center", "cursor", "selection or cursor",
                                                         "selection or center"};
// The rotation and panning choices are separate settings with separate tables: index 1 means
// Shift+MMB for rotation but MMB alone for panning.
const char* const rotationModeCodeNames[rotationModeCount] = {"LMB_RMB", "Shift_MMB"};
const char* const rotationModeDisplayNames[rotationModeCount] = {"LMB/RMB", "Shift+MMB"};
const char* const panningModeCodeNames[panningModeCount] = {"shift", "MMB"};
const char* const panningModeDisplayNames[panningModeCount] = {"Shift+LMB/RMB", "MMB"};
const char* const editPinVisModeCodeNames[editPinVisModeCount] = {"auto", "solid", "trans"};
const char* const editPinVisModeDisplayNames[editPinVisModeCount] = {"Automatic", "Always solid",
                                                                     "Always transparent"};
// Indexed by TNewSesOptionsInitKind: nsLast takes "last" and nsDef takes "def".
const char* const newSesOptionsInitKindCodeNames[newSesOptionsInitKindCount] = {"last", "def"};
const char* const newSesOptionsInitKindDisplayNames[newSesOptionsInitKindCount] = {"Last used state",
                                                                                   "Default state"};

// Entries 0 to 9 mirror each other around the middle: first and last, fastRev and fast, playRev
// and play, slowRev and slow, with pause at 4 and stop at 5. The interval controls and loop fill
// 10 to 13. Renaming an entry also changes the image name that is loaded for it.
const char* const aniControlNames[aniControlCount] = {"first", "fastRev", "playRev", "slowRev", "pause",
                                                      "stop",  "slow",    "play",    "fast",    "last",
                                                      "intA",  "intClr",  "intB",    "loop"};

// Codes 1 to 3 are the axis steppings and 4 the rotation stepping. The ten blank entries at 5 to
// 14 hold the places that keep the look-at texts at 15 to 18; codes 15 and 16 share one text.
const char* const compassHints[compassHintCount] = {
    "",
    "X axis grid stepping.",
    "Y axis grid stepping.",
    "Z axis grid stepping.",
    "Rotation stepping.",
    "", "", "", "", "", "", "", "", "", "",
    "Move look-at position using grid plane.",
    "Move look-at position using grid plane.",
    "Move look-at position vertically using grid plane.",
    "Move look-at position horizontally using grid plane."};
