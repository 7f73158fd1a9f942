#pragma once
// TLDModelStats: the counts and sizes the model information panel shows, and
// the lists a counting walk keeps to tell different parts, sub-models and
// colours apart.
#include "base/grow_array.h"

class TBoundingBox;
class TLDrawColor;
class TLDSubFile;

struct TLDModelStats {
    int selParts = 0, selPartsDistinct = 0;
    int stepParts = 0, stepPartsDistinct = 0;
    int modelParts = 0, modelPartsDistinct = 0;
    int selSubModels = 0, selSubModelsDistinct = 0;
    int stepSubModels = 0, stepSubModelsDistinct = 0;
    int modelSubModels = 0, modelSubModelsDistinct = 0;
    int selColours = 0, stepColours = 0, modelColours = 0;
    int sizeMmX = 0, sizeMmY = 0, sizeMmZ = 0;
    int sizeBricksX = 0, sizeBricksY = 0, sizeBricksZ = 0;
};

// What has been counted so far, per scope (selection, step, model); compared
// by pointer identity.
struct TLDModelStatLists {
    TGrowArray<TLDSubFile*> selParts, stepParts, modelParts;
    TGrowArray<TLDSubFile*> selSubModels, stepSubModels, modelSubModels;
    TGrowArray<TLDrawColor*> selColours, stepColours, modelColours;
};

// Fills the size members from the extent of the box in LDraw units: bricks
// are 20 units wide (X, Z) and 24 high (Y), a brick counting once at least
// half of it (a third for the height) is covered; millimetres are 2.5 units,
// rounded up. An empty box gives zero sizes.
void setModelSize(TLDModelStats& stats, const TBoundingBox& box);
