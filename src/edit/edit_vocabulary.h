#pragma once
// The names of the editing enumerations: code names as stored in the settings
// (read back by their position, without regard to case) and the names, hints
// and short texts the user sees, each table indexed by the enum value.
// Callers check the value's range before they look a name up.

// Kinds of a document (the sub-file level numbering).
constexpr int docKindCount = 5;
extern const char* const docKindCodeNames[docKindCount];
extern const char* const docKindDisplayNames[docKindCount];
extern const char* const docKindDescriptions[docKindCount];

// The item kind of every line and the key of the line factory.
constexpr int lineItemKindCount = 65;
extern const char* const lineItemKindCodeNames[lineItemKindCount];

// Interaction modes of a session.
enum TIntMode : int { imView = 0, imEditNorm = 1, imEditNest = 2, imAni = 3, imWaiting = 4 };
constexpr int intModeCount = 4;
extern const char* const intModeCodeNames[intModeCount];
extern const char* const intModeShortNames[intModeCount];
extern const char* const intModeCaptions[intModeCount];
extern const char* const intModeHints[intModeCount];

// How dragged positions snap to the move stepping.
enum TSnapMode : int { smNone = 0, smRel = 1, smAbs = 2 };
constexpr int snapModeCount = 3;
extern const char* const snapModeCodeNames[snapModeCount];
extern const char* const snapModeDisplayNames[snapModeCount];

// How generated content is refreshed after a change.
enum TRegenMode : int { rgMajorBG = 0, rgMajorDir = 1, rgMinorDir = 2, rgManualBG = 3 };
constexpr int regenModeCount = 4;
extern const char* const regenModeCodeNames[regenModeCount];
extern const char* const regenModeDisplayNames[regenModeCount];

enum TDynPartsIntMode : int { dpNormal = 0, dpHighPrio = 1 };
constexpr int dynPartsIntModeCount = 2;
extern const char* const dynPartsIntModeCodeNames[dynPartsIntModeCount];
extern const char* const dynPartsIntModeDisplayNames[dynPartsIntModeCount];

// A wish that may also be left to the program.
enum TTriState : int { tsNo = 0, tsAuto = 1, tsYes = 2 };
constexpr int triStateCount = 3;
extern const char* const triStateCodeNames[triStateCount];
extern const char* const triStateDisplayNames[triStateCount];

// Where a new sub-model made from a selection is placed.
constexpr int newSubModelPlacementCount = 3;
extern const char* const newSubModelPlacementCodeNames[newSubModelPlacementCount];

// When the header dialog shows by itself.
constexpr int headerDlgShowKindCount = 3;
extern const char* const headerDlgShowKindCodeNames[headerDlgShowKindCount];

// Edit planes of an editing view.
enum TEditPlane : int { epYZ = 0, epXZ = 1, epXY = 2 };
constexpr int editPlaneCount = 3;
extern const char* const editPlaneCodeNames[editPlaneCount];
extern const char* const editPlaneDisplayNames[editPlaneCount];
extern const char* const editPlaneHints[editPlaneCount];

// What the keyboard does in an editing view.
constexpr int kbEditModeCount = 3;
extern const char* const kbEditModeCodeNames[kbEditModeCount];
extern const char* const kbEditModeDisplayNames[kbEditModeCount];
extern const char* const kbEditModeShortTexts[kbEditModeCount];

// How the pointer rotates a perspective view: the trackball or the spin
// (turntable). The spin controller keeps the up axis and so cannot show
// every step rotation.
enum TPerRotCtrlKind : int { rckBall = 0, rckSpin = 1 };
constexpr int perRotCtrlKindCount = 2;
extern const char* const perRotCtrlKindCodeNames[perRotCtrlKindCount];
extern const char* const perRotCtrlKindDisplayNames[perRotCtrlKindCount];
extern const char* const perRotCtrlKindShortTexts[perRotCtrlKindCount];

constexpr int frustumKindCount = 2;
extern const char* const frustumKindCodeNames[frustumKindCount];
extern const char* const frustumKindDisplayNames[frustumKindCount];

// Preferences of the edit manager.
constexpr int zoomModeCount = 4;
extern const char* const zoomModeCodeNames[zoomModeCount];
extern const char* const zoomModeDisplayNames[zoomModeCount];
constexpr int rotationModeCount = 2;
extern const char* const rotationModeCodeNames[rotationModeCount];
extern const char* const rotationModeDisplayNames[rotationModeCount];
constexpr int panningModeCount = 2;
extern const char* const panningModeCodeNames[panningModeCount];
extern const char* const panningModeDisplayNames[panningModeCount];
constexpr int editPinVisModeCount = 3;
extern const char* const editPinVisModeCodeNames[editPinVisModeCount];
extern const char* const editPinVisModeDisplayNames[editPinVisModeCount];
// Where a new session's settings come from.
enum TNewSesOptionsInitKind : int { nsLast = 0, nsDef = 1 };
constexpr int newSesOptionsInitKindCount = 2;
extern const char* const newSesOptionsInitKindCodeNames[newSesOptionsInitKindCount];
extern const char* const newSesOptionsInitKindDisplayNames[newSesOptionsInitKindCount];

// The controls of the animation panel; their images are loaded by these names.
constexpr int aniControlCount = 14;
extern const char* const aniControlNames[aniControlCount];

// Hints of the compass's stepping and look-at items, by item code; the
// items that take their hints from their actions have empty entries.
constexpr int compassHintCount = 19;
extern const char* const compassHints[compassHintCount];
