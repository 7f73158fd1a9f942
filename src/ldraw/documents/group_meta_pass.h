#pragma once
// TGroupMetaPass: the group metas' share of the pass over a sub-file's lines
// (TLDSubFile::processLines). GROUP_DEF, GROUP_NXT and GROUP_OBJ are the
// editor's line classes, so the editor makes the pass (TLDGroupMetas); the
// line pass hands it the group metas and every line in order and tells it
// where the header ends and when the loop is done.
class TLDLine;

class TGroupMetaPass {
public:
    virtual ~TGroupMetaPass() = default;

    // A GROUP_DEF, GROUP_NXT or GROUP_OBJ meta of the loop, while the rules
    // of its line apply; inHeader while the sub-file's header lasts.
    virtual void onGroupMeta(TLDLine* line, bool inHeader) = 0;
    // Every active line after its own rules: a GROUP_NXT still waiting for
    // its line applies to it when the line can be grouped.
    virtual void onLine(TLDLine* line, bool inHeader) = 0;
    // The header has ended at the line being visited.
    virtual void onHeaderEnd() = 0;
    // After the loop, for a file read in full: the memberships of objects,
    // definitions left without members, and the local ids.
    virtual void finish() = 0;
};
