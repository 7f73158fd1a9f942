#pragma once
// TPathStatus: what the path geometry (curve, sampling, length fit) reports
// back instead of logging it itself: whether the work failed, and every
// message with its log level and a code the caller and the tests can test.
// The geometry never ends in a NaN or a silently empty result: when it cannot
// do its work it says why here.
#include <string>
#include <vector>

class TLogContext;

enum TPathStatusCode : int {
    pscTooFewPoints = 1,       // an open path with fewer than two points
    pscNoLoopPoint,            // a looped path without a point
    pscLoneBezierLoop,         // a looped path of one point that is not a circle point
    pscNoTangent,              // a circle point side without a tangent (neighbour inside it, nested circles)
    pscCoincidentPoints,       // two neighbouring points at the same place
    pscZeroLength,             // the sampled curve has no length
    pscZeroChord,              // a segment whose ends coincide has no direction
    pscCurveLength,            // the approximate length of the curve (info)
    pscNoLengthMetas,          // no length constraint at all (info)
    pscLengthFits,             // a constraint fits (info)
    pscNearestLength,          // none fits, the nearest one is forced
    pscNoSkins,                // a path without skins
    pscNativeLength,           // what the skins resolve to (info)
    pscScaled,                 // segments scaled to the target (info)
    pscTruncated,              // the target cannot be met, the path is cut short
    pscSegmentCount,           // how many segments the curve has, and how many were merged (info)
};

struct TPathMessage {
    int level;  // logLevelError .. logLevelInfo
    int code;   // TPathStatusCode
    std::string text;
};

class TPathStatus {
public:
    // A message of the level; failing marks the whole work as not done.
    void add(int level, int code, std::string text);
    void fail(int level, int code, std::string text);
    // Takes over the other's messages (and its failure).
    void append(const TPathStatus& other);

    bool ok() const { return !failed; }
    bool has(int code) const;
    // The text of the first message of the code, empty when there is none.
    std::string textOf(int code) const;
    // Writes every message the configured level admits; nothing without a context.
    void writeTo(TLogContext* log) const;

    bool failed = false;
    std::vector<TPathMessage> messages;
};
