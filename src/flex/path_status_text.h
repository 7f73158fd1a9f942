#pragma once
// The texts that tell how long a path part is: the state text of its
// sub-file, the lines of the part information panel and the session's path
// information panel. They show the length in the display kind of the path's
// CONTENT line: millimetres, segments, links, LDraw units or L (20 units).
#include "base/length.h"
#include "flex/path_length_fit.h"

class TInfoLineSink;
class TLDLine;
class TMatrix;
class TPath;
class TVNKPathSkinMetaLine;
class TWideString;

// What the texts are made of, as the path's last layout left it.
struct TPathLengthFigures {
    int displayKind = pldMm;             // TPathLengthDisplay
    TLength partLength{TLength::ldu, 0};  // the finished part's length
    int partCount = 0;                    // its segments (or links), for the counting kinds
};

// The length of the finished part: the chosen constraint's target when it
// names one (not null, value not 0), unchanged; otherwise the laid length
// with the caps' extras and the display correction, in LDraw units.
TLength pathPartLength(const TLength* chosenTarget, double scaledLength, const TPathLengthExtras& extras);
// The placed segments with the extras and the correction, as a whole count.
int pathPartCount(int placedSegments, const TPathLengthExtras& extras);

// The length in the display kind: the long form ("120 mm", "14 segments",
// "12.5L") or the short one ("120.25 mm", "14 segs", "12.5"). With the
// prefix, the length kinds start with "Length=" (long) or "Path=" (short);
// the counting kinds never take one. An unknown kind leaves out unchanged.
void pathLengthText(TWideString& out, const TPathLengthFigures& figures, bool withPrefix, bool shortForm);

// The path handler of the line's sub-file; null outside a path part.
TPath* pathOfLine(const TLDLine& line);
// The part information lines of a path meta line placed at posOri: its
// coordinates, then the path's short length when the line is in a path part.
void writePathPlacementInfo(const TLDLine& line, const TMatrix& posOri, TInfoLineSink& panel);
// Those of a skin: its number, group and placed segments, then the length.
void writePathSkinInfo(const TVNKPathSkinMetaLine& skin, TInfoLineSink& panel);
