#pragma once
// TGroupManager: the one owner of the runtime groups that do not belong to a
// session (model groups, flexible-part end groups, animation item sets). It
// also hands out the grouping stamps: a line names its runtime group only
// while the line's grouping stamp equals the stamp of the last pass.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/owning_array.h"

class TEditManagerSession;
class TItemGroup;
class TLDFile;
class TLDLine;
class TLDSubFile;
class TVNKGroupDefMetaLine;
class TWideString;

// The kind filter of getStamp that admits every kind.
constexpr int groupKindAny = 6;

class TGroupManager : public TEventListener {
public:
    // Listens to the hub when one exists.
    TGroupManager();
    TGroupManager(const TGroupManager&) = delete;
    TGroupManager& operator=(const TGroupManager&) = delete;
    // Deletes every group.
    ~TGroupManager() override;

    // Takes the group over, in front of the older ones; returns it.
    TItemGroup* addGroup(std::unique_ptr<TItemGroup> group);
    // A new persisted model group of the session on the layer; an empty name
    // becomes the first free "Group n".
    TItemGroup* newGroup(TEditManagerSession* session, const TWideString& name, int layer);
    // The base, with plainFirst, or the base followed by " 1", " 2" ...: the
    // first that no alive group of the session carries, ignoring case.
    TWideString makeUniqueName(TEditManagerSession* session, const TWideString& base, bool plainFirst) const;
    // False when another alive group of the session has exactly the name.
    bool isNameUnique(const TWideString& name, TEditManagerSession* session, const TItemGroup* except) const;
    // The first alive group of the session with the kind (groupKindAny: all)
    // and the name; null when none.
    TItemGroup* findGroupByName(TEditManagerSession* session, int kind, const TWideString& name,
                                bool ignoreCase) const;
    // The first alive group with the definition's global id, or a new model
    // group read from the definition.
    TItemGroup* getOrCreateFromDef(TVNKGroupDefMetaLine* definition);
    // Turns the group metas of the session's sub-file, and of the sub-files
    // it references, into model groups. A sub-file met again on the way
    // down is a circular reference and is reported; one met again on another
    // branch (a model that uses a sub-model twice) is only not walked twice.
    // With an orphan list, definitions whose group no longer exists become
    // groups of their own and are listed there.
    void buildSessionGroups(TEditManagerSession* session, TGrowArray<TItemGroup*>* orphans);
    // The index of the session's alive end group for the end; -1 when none.
    int findFlexEndGroup(TEditManagerSession* session, int end) const;
    // The same for an end's code name ("pathStart" ...), ignoring case.
    int findFlexEndGroupByName(TEditManagerSession* session, const TWideString& codeName) const;
    // Keeps the end group of a flexible part's end equal to the lines its
    // content reports for that end: made with two lines or more, dissolved
    // with fewer, and dissolved (or not made) when one of the lines belongs
    // to a model group of the session.
    bool updateFlexEndGroup(TEditManagerSession* session, const TGrowArray<TLDLine*>& lines, int end);
    // Builds the session's groups with the orphans taken in and dissolves
    // the orphans: their definitions and memberships leave the documents.
    void removeUnusedGroupInfo(TEditManagerSession* session);
    // Dissolves the alive groups of the session (all groups without one);
    // without allLayers only those shown on the session's grouping layer.
    void dissolveSessionGroups(TEditManagerSession* session, bool allLayers);
    // Deletes every group of the session (every group without one) at once,
    // without events; the session is going away.
    void removeSessionGroups(TEditManagerSession* session);
    // Appends each alive group once: every group without a session, else the
    // session's own. recursive adds the groups of the sessions of every
    // sub-file the session's sub-file uses, down the tree; throughFiles makes
    // each sub-file reached stand for every sub-file of its file.
    void collectGroups(TEditManagerSession* session, TGrowArray<TItemGroup*>& out, bool recursive,
                       bool throughFiles) const;
    // Gives the persisted groups of the session's file (and with recursive of
    // every file it uses) new random global ids, written into their
    // definitions: a copied file no longer shares its groups with the
    // original. False when there was no group to renew.
    bool renewGIDs(TEditManagerSession* session, bool recursive);
    // The groups renewGIDs(session, false) would renew, each with its id now,
    // so that restoreGIDs can take a renewal back.
    void keepGIDs(TEditManagerSession* session, std::vector<std::pair<TItemGroup*, uint64_t>>& out) const;
    void restoreGIDs(const std::vector<std::pair<TItemGroup*, uint64_t>>& kept);
    // The alive model group with the global id; null when none.
    TItemGroup* findGroupByGid(uint64_t globalId) const;
    // Whether the group is one of the manager's groups. Holders of a group
    // pointer ask this before they use it, since groups are deleted at idle.
    bool listsGroup(const TItemGroup* group) const;

    // The generation the session's lines are stamped with for the groups of
    // the kind (groupKindAny: all). Asked again for the same session, flag
    // and kind with nothing changed in between, the stamps in the lines are
    // still valid and the value is answered as it is; otherwise the lines of
    // the session's alive groups are stamped again under a new generation.
    int getStamp(TEditManagerSession* session, bool recursive, int kindFilter);
    // Announces the retirement (channel 43). Deferred, the group is marked not
    // alive and deleted at the next idle tick; otherwise deleted at once.
    // Nothing for a group the manager does not hold.
    void retire(TItemGroup* group, bool deferred);

    // Idle tick: deletes the retired groups; channels 37, 42 and 84 make
    // every grouping stamp stale; closing files dissolve the groups defined
    // in them without changing any document, and their sessions wait until
    // they are ready again (67), which builds the session's groups.
    void onEvent(TEvent* event) override;

    TOwningArray<TItemGroup> groups;   // newest first

private:
    // Writes the generation and the top group into the line of every item,
    // through nested groups; a group stamped before in the pass is skipped.
    void stampGroup(TItemGroup* group, TItemGroup* top, TGrowArray<TItemGroup*>& stamped);
    // Deletes the retired groups and drops them from the list.
    void deleteRetired();
    // A sub-file whose referenced sub-files are being walked, the groups it
    // defines, filled once they are done, and whether no group definition
    // was met in it or below it.
    struct TGroupBuildFrame {
        TLDSubFile* subFile;
        int nextLine;
        std::vector<TItemGroup*> toFill;
        bool groupFree;
    };
    struct TGroupBuild {
        TGrowArray<TItemGroup*>* orphans;
        bool sharesBurst;   // skips and records the group-free sub-files of the run of reports
        std::vector<TGroupBuildFrame> frames;
        std::unordered_set<const TLDSubFile*> onPath;    // the sub-files of frames
        std::unordered_set<const TLDSubFile*> visited;
    };
    // The walk of buildSessionGroups; inBurst: a readiness report asked for
    // it, so it shares what the walks of the run of reports found.
    void buildGroups(TEditManagerSession* session, TGrowArray<TItemGroup*>* orphans, bool inBurst);
    // Takes the session's sub-file into the walk: creates the groups it
    // defines and pushes its frame; nothing for one walked already, and a
    // logged error for one that is being walked (a cycle).
    void enterGroupsOf(TEditManagerSession* session, TGroupBuild& build);
    void dissolveGroupsOfFiles(const TGrowArray<TLDFile*>& files);

    int generation = 1;
    // The question the lines were last stamped for; valid while the
    // generation has not moved on since.
    int cacheGeneration = 0;
    TEditManagerSession* cacheSession = nullptr;
    bool cacheRecursive = false;
    int cacheKind = 0;
    TGrowArray<TItemGroup*> retired;   // waiting for the idle tick, each once
    // The sub-files that the walks of the present run of readiness reports
    // found without any group definition in or below them; any other event
    // ends the run.
    std::unordered_set<const TLDSubFile*> groupFreeInBurst;
};

// The process-wide group manager; null while none exists.
extern TGroupManager* groupMan;
