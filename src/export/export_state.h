#pragma once
// TExportState: what an export samples of one animated object in every frame
// (a reference line, a generated mesh, a camera, a light, the choice of the
// output camera), as run-length tracks over lists of distinct values. After
// the frames a record tells which of its properties really change.
#include "export/export_prop_support.h"

class TExportState {
public:
    enum TKind : int { skReference = 0, skGenMesh = 1, skSkinRefs = 2, skCamera = 3, skOutputCamera = 4, skLight = 5 };

    TExportState(TKind kind, const void* subject) : kind(kind), subject(subject) {}
    TExportState(const TExportState&) = delete;
    TExportState& operator=(const TExportState&) = delete;
    virtual ~TExportState() = default;

    // Whether the format writes the object at all (a part never shown, a
    // light never on, is left out).
    virtual bool isUsed() const = 0;
    // Sets (never clears) the kinds of the properties that change.
    virtual void markNeeded(TExportPropSupport& props) const = 0;

    const TKind kind;
    const void* const subject;   // the line, camera or light sampled; null for the output camera
};

// Whether an on/off track changes: more than one run over more than two entries.
inline bool switchesOnOff(int runs, int entries) { return runs > 1 && entries > 2; }
