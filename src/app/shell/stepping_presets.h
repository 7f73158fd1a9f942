#pragma once
// TSteppingPresets: the two lists of stepping presets that the grid stepping
// dialog edits: the movement presets and the rotation presets. The editor
// owns the presets and implements this view of them, in which a preset is a
// row of cell texts in the dialog's column order. Storing rows applies the
// presets' own rules, so an unreadable or out-of-range cell never refuses a
// row: it takes the preset's fallback value.
#include <vector>

#include "base/wide_string.h"

// One preset's cell texts, in column order.
using TSteppingCells = std::vector<TWideString>;

// The lists, in the order the dialog shows them.
enum TSteppingPresetList : int { splMove = 0, splRotate = 1, splCount = 2 };

// Cells of a movement row: caption, X, Y and Z step, X, Y and Z grid line
// frequency, slide step. Cells of a rotation row: caption, step text,
// frequency.
constexpr int moveSteppingCells = 8;
constexpr int rotateSteppingCells = 3;

class TSteppingPresets {
public:
    virtual ~TSteppingPresets() = default;

    virtual int presetCount(int list) const = 0;
    // The texts the dialog shows for the preset at a valid index.
    virtual TSteppingCells presetCells(int list, int index) const = 0;
    // Rewrites the list with one preset per row, in row order.
    virtual void setPresets(int list, const std::vector<TSteppingCells>& rows) = 0;
    // Replaces the list by the environment's default presets.
    virtual void loadDefaults(int list) = 0;
};
