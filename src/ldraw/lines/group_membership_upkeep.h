#pragma once
// The upkeep of a line's GROUP_NXT meta while the line joins and leaves
// runtime groups (TLDLine::setGroupMembership). The GROUP_NXT meta is one of
// the editor's line classes, so the editor registers the upkeep with its group
// metas at start-up; without it a line's memberships are not written.
class TLDLine;

using TGroupMembershipUpkeep = void (*)(TLDLine* line, int groupLocalId, int itemNr, bool member);

// Sets the upkeep (one slot, filled at start-up).
void registerGroupMembershipUpkeep(TGroupMembershipUpkeep upkeep);
