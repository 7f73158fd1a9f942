#pragma once
// TSelCentreInput: what the "Selection center" dialog shows and the user
// chose: whether a custom centre is used and kept between selections, and its
// position in grid coordinates or in the main item's own coordinates. The
// session fills it (with its conversions and the positions the "Use ..."
// menu offers) before the dialog runs and commits the accepted values.
#include <functional>

#include "app/dialogs/kit/dialog_field_text.h"

class TSelCentreInput {
public:
    // The offers of the "Use ..." menu, in its order.
    enum TUseSource : int { usSelectionCentre = 0, usMainOrigin = 1, usMainCentre = 2 };

    // Shows the selection position (grid coordinates) in grid space.
    void load(const TVec3d& gridPos, int fieldDecimals);
    // Writes a position (grid coordinates when gridLocal, else model
    // coordinates) into the fields in the space chosen.
    void showPos(const TVec3d& position, bool gridLocal);
    // Switching the space converts the fields so that they keep describing
    // the same point.
    void setMainPartSpace(bool on);
    // Shows the chosen position and decides the custom centre flag; an offer
    // the selection cannot give does nothing.
    void use(int source);

    bool useCustom = false;
    bool isStatic = false;
    bool mainPartSpace = false;
    int decimals = 0;
    TVectorFields fields;
    // Offers of the "Use ..." menu: the selection's box centre and the main
    // line's box centre in model coordinates, the main origin in grid
    // coordinates; each only when its flag is set.
    TVec3d selectionCentre;
    bool hasSelectionCentre = false;
    TVec3d mainOrigin;
    TVec3d mainCentre;
    bool hasMain = false;
    // The session's conversions: a point between the main item's frame and
    // the model (fromMainItem: into the model), in grid coordinates with
    // gridLocal; and model into grid coordinates.
    std::function<TVec3d(const TVec3d&, bool fromMainItem, bool gridLocal)> convertMainItemPoint;
    std::function<TVec3d(const TVec3d&)> worldToGrid;
};
