#pragma once
// The enumerations of the snap metas' keys and the key reads that all snap
// metas share. Their code names (as written to files) and display names (as
// the properties dialogs offer them) are the line vocabulary's tables.
#include <vector>

#include "base/wide_string.h"
#include "ldraw/lines/ld_vocabulary.h"

class TIniKeyList;
class TLogContext;

// The decimals argument for numbers written with as many decimals as they need.
inline constexpr int snapFullPrecision = -1;

enum TSnapScaleKind : int { sskNone = 0, sskYOnly, sskROnly, sskYandR, sskCount };
enum TSnapMirrorKind : int { smkNone = 0, smkCor, smkCorX, smkCorY, smkCorZ, smkCount };
enum TSnapGender : int { sgMale = 0, sgFemale, sgCount };
enum TSnapCaps : int { scOne = 0, scTwo, scNone, scA, scB, scCount };
// Lock sections take the cross-section of their neighbour: L_ the next, _L the previous.
enum TSnapSecShape : int { ssRound = 0, ssAxle, ssSquare, ssLockNext, ssLockPrev, ssCount };
enum TSnapBoundKind : int { sbkPoint = 0, sbkBox, sbkCube, sbkCylinder, sbkSphere, sbkCount };
enum TSnapMatchKind : int { smGroup = 0, smShape, smSize, smCount };
enum TSnapPlacementKind : int { spAbs = 0, spFree, spCount };

// Whether a section shape samples a neighbour's cross-section.
inline bool isLockSection(int shape) { return shape == ssLockNext || shape == ssLockPrev; }

// A number as the snap metas write it: '.', the decimals given (negative:
// as many as the value needs), no trailing zeros or point.
TWideString snapNumberText(double value, int decimals);
// The same for a size that must stay above 0: one that the decimals would
// round to 0 is written with as many decimals as it needs, so that a line
// that could be used still can after it was saved.
TWideString snapSizeText(double value, int decimals);

// Reads an enumeration key: absent, empty or unknown text gives def. With
// ignoreCase the code names are compared ignoring the case of A-Z; the key
// name itself is always matched exactly.
int readSnapEnum(const TIniKeyList& list, const char* key, const char* const* codes, int count, int def,
                 bool ignoreCase);
// Writes an enumeration key; with skipDefault a value equal to def is left out.
void writeSnapEnum(TIniKeyList& list, const char* key, int value, const char* const* codes, int count, int def,
                   bool skipDefault);
// Reads or writes an enumeration key in one call, as the typed key operations do.
void snapEnumIO(TIniKeyList& list, bool load, const char* key, int& value, const char* const* codes, int count,
                int def, bool ignoreCase, bool skipDefault);

// The blank-separated words of a value.
std::vector<TWideString> snapWords(const TWideString& text);
// The code name of a value; empty for a value outside the table (a line kept
// as read because a code was unknown).
TWideString snapCode(const char* const* codes, int count, int value);
// Reads or writes a number key; written with '.' and the decimals given
// (negative: as many as needed), with skipDefault left out when equal to def.
void snapDoubleIO(TIniKeyList& list, bool load, const char* key, double& value, double def, int decimals,
                  bool skipDefault);
// A message of a snap meta's reading, when a log is given and admits the level.
void logSnapError(TLogContext* log, const char* text);
void logSnapWarning(TLogContext* log, const char* text);
// The words joined by single blanks.
TWideString joinSnapWords(const std::vector<TWideString>& words);
// Scaling along Y needs a volume with a Y extent of its own (box or cylinder);
// no scaling and scaling of the radius suit every volume.
bool snapScaleAllowed(int scaleKind, int boundKind);
