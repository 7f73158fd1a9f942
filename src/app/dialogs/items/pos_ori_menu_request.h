#pragma once
// TPosOriMenuRequest: the command a user chose in a clipboard menu of
// positions, orientations and selection centres (TPosOriMenu): its kind and
// what it does to which of the values. What copy, paste, reset and normalize
// mean for its data is the receiver's business.

// The commands, one per menu item. The item is the named value of the menu
// (a position unless the menu names it otherwise).
enum TPosOriMenuKind : int {
    pmkNone = 0,
    pmkResetItem = 1,
    pmkCopyItem = 2,
    pmkPasteItem = 3,
    pmkResetOri = 4,
    pmkCopyOri = 5,
    pmkPasteOri = 6,
    pmkResetItemOri = 7,
    pmkCopyItemOri = 8,
    pmkPasteItemOri = 9,
    pmkResetCentre = 10,
    pmkCopyCentre = 11,
    pmkPasteCentre = 12,
    pmkResetCentreOri = 13,
    pmkCopyCentreOri = 14,
    pmkPasteCentreOri = 15,
    pmkNormalize = 16,
    pmkLast = pmkNormalize
};

struct TPosOriMenuRequest {
    // Clears every flag, then sets those of the kind; an unknown kind leaves
    // them all clear.
    void init(int kind);

    int kind = pmkNone;
    bool copy = false;        // put the target's values on the clipboard
    bool paste = false;       // set the target's values from the clipboard
    bool reset = false;       // zeros, the identity orientation
    bool normalize = false;   // orthonormalize the orientation
    bool onPos = false;       // the target: the named item alone
    bool onOri = false;       // the orientation alone
    bool onPosOri = false;    // the named item with the orientation
    bool onCentre = false;    // the selection centre alone
    bool onCentreOri = false; // the centre with the orientation
    bool usesPos = false;     // the named item's values take part
    bool usesOri = false;     // the orientation's values take part
    bool usesCentre = false;  // the centre's values take part
};
