#pragma once
// The snap information of a laid out path part, in the part's own frame, so
// that the path snaps by its ends and along its skins like any part: the snap
// metas of its own lines, those of its caps' parts at the caps' placements
// and a copy of each skin's donor items at every segment the donor fills.
// Gathered on the worker thread that prepares the path.
#include <memory>

class TLogContext;
class TPath;
class TSnapInfoList;

// Null when the path has no snap information; a segment of a deforming skin
// holds its donor's items where a placed copy of the donor would.
std::unique_ptr<TSnapInfoList> collectPathSnapInfo(TPath& path, TLogContext* log);
