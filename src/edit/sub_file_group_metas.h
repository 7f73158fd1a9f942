#pragma once
// The group metas of a sub-file, kept by the editor's group code: the
// GROUP_DEF lines of its header that define the runtime groups, the GROUP_OBJ
// lines that make non-line objects members of them, and the runtime groups
// rebuilt from the GROUP_NXT lines in front of the members.
#include "base/grow_array.h"

class TGroupDefList;
class TItemGroup;
class TLDLine;
class TLDSubFile;
class TVNKGroupDefMetaLine;
class TVNKGroupObjMetaLine;
class TWideString;

// Clears the list and adds the active GROUP_DEF lines of the header (with
// topLevelOnly only the top level ones).
void collectGroupDefs(TLDSubFile* subFile, TGroupDefList& list, bool topLevelOnly);
// The header GROUP_DEF line that stands for the runtime group; null when none.
TLDLine* findGroupDefOf(TLDSubFile* subFile, const TItemGroup* group);
// Appends the local ids of the active GROUP_DEF lines of the content.
void collectGroupDefIds(TLDSubFile* subFile, TGrowArray<int>& ids, bool topLevelOnly);
// Fills the runtime group with the paths, from the sub-file down the
// reference tree, of every line whose group meta lists the group's
// definition in its own sub-file; only sub-files with an editing session
// take part. A line that still belongs to another group of its session's
// current grouping dissolves that group first.
void rebuildGroupMembers(TLDSubFile* subFile, TItemGroup* itemGroup);
// The GROUP_DEF line of the runtime group, made behind the other
// definitions (or at the header end) with the next free local id when missing.
TVNKGroupDefMetaLine* addGroupDefLine(TLDSubFile* subFile, TItemGroup* group);
// Adds (or removes) the membership of a non-line object, named as its
// GROUP_OBJ line names it, in the definition's group; a GROUP_OBJ line left
// without membership is deleted.
void updateGroupObjMeta(TLDSubFile* subFile, const TWideString& objectName, TVNKGroupDefMetaLine* definition,
                        int itemNr, bool add);
// Deletes a GROUP_OBJ line that can no longer be resolved, with the
// definitions only it used.
void dropGroupObjMeta(TLDSubFile* subFile, TVNKGroupObjMetaLine* line);
// The end groups that the sub-file's content handler keeps for its session:
// update makes or refills them from the lines of each end, otherwise they
// are dissolved. False without a session or a handler that keeps end
// groups, and when nothing changed.
bool updateAutoGroups(TLDSubFile* subFile, bool update);
