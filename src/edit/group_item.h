#pragma once
// TGroupItem: one element of a TItemGroup. A line item is the path of
// reference lines from the group's session sub-file down to a line, the line
// last. A group item stands for a whole nested group; its path holds the
// reference lines that lead from the group's sub-file into the nested group's
// sub-file (empty when both are the same). The nested group is not owned.
#include "ldraw/lines/line_path.h"

class TItemGroup;
class TLDLine;
class TLDrawColor;
class TMatrix;
class TVec3d;

class TGroupItem {
public:
    // A line item with a copy of the path.
    explicit TGroupItem(const TLinePath& path);
    // A line item: the prefix's lines followed by the line.
    TGroupItem(const TLinePath& prefix, TLDLine* line);
    // A group item; the path is the member path's lines up to, not including,
    // the first line in the nested group's sub-file (empty without a path).
    TGroupItem(TItemGroup* nested, const TLinePath* memberPath);

    bool isGroup() const { return nested != nullptr; }
    // Line item: the last path element. Group item: the nested group's main
    // line, followed down; null when there is none.
    TLDLine* getLine() const;
    // Line item: the path's combined placement. Group item: the nested
    // group's main matrix followed by the path's placement.
    bool getMatrix(TMatrix& out) const;
    // The colour the line is drawn in, continued through nested main items.
    TLDrawColor* getEffectiveColour(TLDrawColor* start) const;
    // 1 for a line item, the nested group's total for a group item.
    int getLineCount() const;
    // The position row of getMatrix, or for a group item with a custom
    // centre that centre placed by the path.
    bool getPosition(TVec3d& out) const;
    // Same nested group and same path lines.
    bool equals(const TGroupItem& other) const;
    // Line item: the line is a model item; group item: any nested item is.
    bool isHideable() const;

    TLinePath path;
    TItemGroup* nested = nullptr;
};
