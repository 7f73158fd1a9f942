#pragma once
// How long a path part is made and how its skins fill that length:
// - the length extras of caps and of the display correction;
// - the choice of the length constraint (PATH_LENGTH) that fits the path's
//   length, or the nearest one, which sets the target length;
// - the skins grouped into runs laid out together, their segment counts for
//   the target (the native length), then scaled within their tolerances to
//   the target, or the path cut short where they cannot reach it.
// The inputs are plain records the path's content handler fills from its
// PATH_CAP, PATH_LENGTH and PATH_SKIN lines; skins are named by their index
// in the handler's skin list. All lengths are LDraw units.
#include <string>
#include <vector>

#include "base/length.h"
#include "flex/path_curve_status.h"
#include "flex/path_skin_props.h"

// One length constraint as the fit reads it.
struct TPathLengthSpec {
    TLength lenTarget{TLength::ldu, 200};  // 0: any length
    TLength lenMargin{TLength::percent, 5};  // a percentage is of the target
    std::string label;                     // the constraint's label, for the messages

    struct TFit {
        bool fits = false;
        double distance = 0;
        bool anyLength = false;
    };
    // Whether the length lies within the margin about the target (both ends
    // included); an any-length constraint never fits and has no distance.
    TFit fitTest(double length) const;
};

// Cap groups.
enum TPathCapGroup : int { pcgStart = 0, pcgEnd = 1 };

// One cap as the length reads it.
struct TPathCapSpec {
    int group = pcgStart;
    TLength extraLen{TLength::mm, 0};
};

// How the path's length is shown (the CONTENT line's displayKind).
enum TPathLengthDisplay : int { pldMm = 0, pldSegs = 1, pldLinks = 2, pldLdu = 3, pldL = 4 };

struct TPathLengthExtras {
    double start = 0;       // the longest extra of the start caps, at least 0
    double end = 0;         // likewise of the end caps
    double correction = 0;  // the display correction

    double total() const { return start + end + correction; }
};
TPathLengthExtras pathLengthExtras(const std::vector<TPathCapSpec>& caps, int displayKind, int displayLenCor);

// The chosen constraint (-1: none) and the length the segments must fill.
struct TPathLengthChoice {
    int index = -1;
    double targetLength = 0;
};
// Chooses among the constraints for the curve's length plus its extras: the
// best fit, else the first any-length one (both keep the curve's length),
// else none at all, else the nearest one, whose target plus margin is then
// the target. The status says which with its message.
TPathLengthChoice selectLengthConstraint(const std::vector<TPathLengthSpec>& specs, double curveLength,
                                         double extras, TPathStatus& status);

// One skin's values for the fit, its sizes resolved.
struct TPathSkinSpec {
    int segsCnt = 0;      // fixed number of segments, 0: as many as fit
    int segsGrp = 0;      // group number, 0: a group of its own
    double segSize = 2;   // segment length
    // The range a segment may be scaled within; without a tolerance the
    // segment keeps its length.
    bool hasTolerance = false;
    double segMin = 2;
    double segMax = 2;

    // From the skin's values and the height of its donor part (0 when the
    // donor is not known): the donor size is donYSize (a percentage of the
    // height), the segment size segSize (a percentage of the donor size;
    // below 0.5 it becomes 2), the tolerance segSizeTol (a percentage of the
    // segment size; below 0.001 there is none).
    static TPathSkinSpec resolve(const TPathSkinProps& props, double donorHeight);
};

// A run of consecutive skins whose segments alternate along the path.
class TPathSkinGroup {
public:
    // The first skin decides whether the group fills what the fixed groups leave.
    void addSkin(int skin, const TPathSkinSpec& spec);
    // The summed length of the group's segments.
    double length() const;
    // Gives every skin as many rounds of segments as fit into the share, then
    // one more segment to each skin in turn while at least 55 % of it still
    // fits; the length used.
    double fillLength(double share);
    // Scales the segments of the skins with a tolerance towards the share,
    // each within its range; whether any changed.
    bool scaleTo(double share);

    std::vector<int> skins;
    std::vector<double> segLengths;
    std::vector<int> segCounts;
    std::vector<TPathSkinSpec> specs;
    bool fill = false;
};

// The lengths of a path's layout and its skin groups.
class TPathLengthFit {
public:
    // Groups the skins, resolves their native length for the target and scales
    // them to it (or cuts the path short), with the messages of each step. A
    // path without skins has no groups and says so.
    TPathStatus layout(const std::vector<TPathSkinSpec>& skins, double target);

    void groupSkins(const std::vector<TPathSkinSpec>& skins);
    void calcNativeLength();
    void scaleToTarget();

    double targetLength = 0;
    double fixedLength = 0;
    double fillLength = 0;
    double nativeLength = 0;
    double drawnLength = 0;
    double scaledLength = 0;
    bool scaled = false;
    bool truncated = false;
    std::vector<TPathSkinGroup> skinGroups;
};
