#pragma once
// The text form of docking layouts: "[ver 275 [hor 250 [colBin] [partBin]]
// [editArea]]". A node is a bracketed body: a kind word with its sizes and
// bracketed children, or a leaf word ("win" or a window name) with an
// optional persistent index. A negative size belongs to the second column
// (row). Reading never fails: what cannot be read stays an empty leaf.
#include "base/wide_string.h"

class TGLWin;
class TLayoutNode;

// Names of the window kinds a layout leaf or a floating window line may
// name; index = window kind (0 has the empty name).
enum TLayoutWinKind : int { lwkNone = 0, lwkEditArea = 1, lwkPartBin = 2, lwkColBin = 3, lwkSrcWin = 4,
                            lwkCount = 5 };
extern const char* const layoutWinNames[lwkCount];
// The kind of a window name, ignoring case; lwkNone when unknown.
int layoutWinKindOf(const TWideString& name);

extern const char* const defaultMainLayout;

// Reads text into node. allowQuad: "quad" is a split (edit layout); without
// it a "quad" body is a leaf named "quad". readNames: leaves keep their
// window word and index in leafName and leafIndex (main layout); the caller
// makes their windows. editNodeOut, when given, gets the first "editArea"
// leaf; with isRoot a tree without one is wrapped so that it has one.
void parseLayout(TLayoutNode& node, const TWideString& text, bool allowQuad, bool readNames,
                 TLayoutNode** editNodeOut, bool isRoot);
// The text of the subtree. mainMode: leaves write their window's name and
// the edit node writes "[editArea]" alone; otherwise leaves write "win".
TWideString writeLayout(const TLayoutNode& node, bool mainMode, const TLayoutNode* editNode);
