#pragma once
// TMoveSel2NewSfOptions: how the selection moves to a new sub-model: into a
// new sub-file of the session's file or into a new loose file, and how the
// moved lines are placed relative to the reference left in their place.

// Placement modes (stored by name: "relPos", "rel", "abs").
enum TMoveSel2NewSfPlacement : int {
    mspRelativePosition = 0,   // the main item's position becomes the origin; orientations kept
    mspRelative = 1,           // relative to the main item's whole placement
    mspAbsolute = 2            // unchanged; the new reference has the identity placement
};

struct TMoveSel2NewSfOptions {
    bool doMPD = true;                       // a new MPD sub-file, else a new loose file
    int placement = mspRelativePosition;     // TMoveSel2NewSfPlacement
};
