#pragma once
// Flattening a group: every member line, through nested groups, with its
// absolute placement and the colour it is drawn in, or as a line item whose
// path runs from the group's sub-file. Copying, pasting and mirroring work on
// these flat lists.
class TGroupItemList;
class TItemGroup;
class TLDrawColor;
class TMatrix;
class TPlacedLineList;

// What a member line must be to be taken.
struct TLineFilter {
    bool referencesOnly = false;   // refers to a sub-file
    bool colouredOnly = false;     // carries a colour
    bool placedOnly = false;       // carries a placement
    bool plainType1Only = false;   // is a type 1 line (in place of referencesOnly)
};

// Appends the member lines: placement = path placement × base, colour = the
// colour along the path from the base colour. Without recursion nested
// groups are left out.
void flattenGroupToPlacedLines(TItemGroup& group, TPlacedLineList& out, const TMatrix& base, TLDrawColor* baseColour,
                               const TLineFilter& filter, bool noRecursion);
// Appends a line item per member line; the item of the group's main line
// becomes the list's main item.
void flattenGroupItems(TGroupItemList& out, TItemGroup& group, const TLineFilter& filter);
