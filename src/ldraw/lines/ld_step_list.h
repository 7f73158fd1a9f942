#pragma once
// TLDStepList: the STEP and ROTSTEP lines of one sub-file in file order, through
// which documents, sessions and views translate between line indices and step
// numbers. Element n-1 ends step n (steps count from 1); the open step after the
// last step line has the number count+1. The lines belong to the file.
#include "base/grow_array.h"

class TLDLine;
class TLDStepMetaLine;
class TLDSubFile;
class TMatrix;

class TLDStepList {
public:
    TGrowArray<TLDStepMetaLine*> lines;

    int count() const { return lines.count; }
    // Empties the list and appends every active step line of the sub-file in order.
    void collectFrom(const TLDSubFile& subFile);

    // The line that ends step n; null for n < 1 or n > count.
    TLDStepMetaLine* getStep(int n) const;
    // That line's sub-file index, or -1.
    int getStepLine(int n) const;
    // The step line after which step n begins: step n-1's line for 2 <= n <=
    // count, null for n = 1, the last step line for any other n.
    TLDStepMetaLine* getPrevStep(int n) const;
    // The index of the line after which step n begins (-1 for none).
    int getStepStartLine(int n) const;
    // The step a sub-file line index belongs to (a step line belongs to the step
    // it ends); 1 for a negative index.
    int getStepOfLine(int lineIndex) const;
    // Appends the step of each line to outSteps unless present or above maxStep
    // (maxStep < 1 or > count means count+1).
    void collectStepsOfLines(const TGrowArray<TLDLine*>& lineList, TGrowArray<int>& outSteps,
                             int maxStep) const;
    // The view orientation at a step line: the default step orientation with the
    // step lines applied in order up to stopLine (including it when inclusive);
    // flip converts to the view's axes (scale 1, -1, -1).
    void calcRotStepMatrix(const TLDLine* stopLine, TMatrix& out, bool inclusive, bool flip) const;
    // The view orientation in force during step n (its own line not applied).
    void calcStepRotMatrix(int n, TMatrix& out, bool flip) const;
};
