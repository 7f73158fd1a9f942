#pragma once
// TMirrorInfo: how a part behaves when a model is mirrored: across which of its
// own axes it is mirror-symmetric (so that a mirrored copy is the same part
// flipped back), which part is its mirror image (its counterpart), and
// corrections of orientation and position. It exists without a meta too (the
// defaults), and it is what mirroring a placed item uses.
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

class TIniKeyList;
class TLDLine;
class TLDSubFile;
class TLogContext;
class TVNKMirrorInfoMetaLine;
struct TMirrorRequest;

// counterPart values (mirrorCorrectionNames).
enum TMirrorCounterPart : int { mcpSelf = 0, mcpAuto = 1, mcpStatic = 2 };

class TMirrorInfo {
public:
    // Without a meta the defaults for the sub-file; with one a copy of its
    // record whose sub-file is the given one, or the meta's own when none is given.
    explicit TMirrorInfo(const TVNKMirrorInfoMetaLine* meta = nullptr, TLDSubFile* subFile = nullptr);

    // Reads or writes the parameters of a MIRROR_INFO meta; numbers are written
    // with the given decimals. Unknown texts are reported to the log context
    // (when given) and never make the line unusable. Always 1.
    int ioParams(TIniKeyList& list, bool load, int decimals, TLogContext* log);
    // A name means a static counterpart; a static one without a name means self.
    void syncCounterPart();
    // The counterpart part, or null (see the cpp for the rules).
    TLDSubFile* findCounterPart(TLDSubFile* referring) const;
    // Mirrors one placement: the orientation (flipped back across baseFlip,
    // with the corrections), the position (across the plane through planePoint
    // or through the part's own mirror centre) and the counterpart, as the
    // request asks. False, with nothing changed, for an invalid request.
    bool applyMirror(const TMirrorRequest& request, TMatrix& posOri, TLDSubFile* referring,
                     TLDSubFile*& counterPartOut, const TVec3d* planePoint) const;
    // Mirrors the placement of a placed line with the mirror information of the
    // sub-file it references (as seen from the line's sub-file), or the defaults.
    static bool mirrorLinePlacement(TLDLine* line, const TMirrorRequest& request, TMatrix& posOri,
                                    TLDSubFile*& counterPartOut, const TVec3d* planePoint);

    TLDSubFile* subFile = nullptr;   // not owned; null in the meta's own copy
    int baseFlip = 1;                // mirrorAxisNames: 0 none, 1 X, 2 Y, 3 Z
    int counterPart = mcpAuto;       // TMirrorCounterPart
    TWideString counterPartName;     // file name of a static counterpart
    TMatrix oriCor;                  // orientation correction; only the rotation is used
    TVec3d posCor;                   // the part's mirror centre in its own coordinates
    bool inheritable = false;

private:
    void ioCounterPart(TIniKeyList& list, bool load, TLogContext* log);
    // The auto counterpart: the part whose description swaps "left" and "right".
    TLDSubFile* findCounterPartByDescription() const;
    // The orientation step of applyMirror for the request's axis.
    void mirrorOrientation(TMatrix& posOri, int axis) const;
};
