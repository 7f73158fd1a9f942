#pragma once
// TSubFileSnapInfo: a sub-file's snap info list as the documents see it. The
// list and its items belong to the snapping layer above, which installs the
// factory at start-up; the documents make a list for each part-like sub-file
// they prepare, offer it the lines of the preparation's walk and keep it with
// the sub-file when it holds anything.
#include <memory>

class TLDLine;
class TLDSubFile;
struct TSnapInfoCopy;
class TLogContext;
class TMatrix;

class TSubFileSnapInfo {
public:
    using TFactory = std::unique_ptr<TSubFileSnapInfo> (*)(TLDSubFile* owner, TLogContext* log);

    virtual ~TSubFileSnapInfo() = default;

    // Called once before any preparation runs.
    static void installFactory(TFactory factory);
    // A new empty list of the sub-file, logging to log while it is filled;
    // null while no factory is installed.
    static std::unique_ptr<TSubFileSnapInfo> create(TLDSubFile* owner, TLogContext* log);

    // A line of the walk with the placement of its sub-file in the list's;
    // false when it is no active snap meta.
    virtual bool addMetaLine(TLDLine* line, const TMatrix& matrix) = 0;
    // An empty list with the same log context, for the walk of a referenced
    // sub-file: what that walk removes stays within it.
    virtual std::unique_ptr<TSubFileSnapInfo> newLevel() const = 0;
    // Moves the items of a list made by newLevel behind this list's.
    virtual void takeLevel(TSubFileSnapInfo& level) = 0;
    virtual int itemCount() const = 0;
    // Item index (from 0, below itemCount) as plain values.
    virtual void copyItem(int index, TSnapInfoCopy& out) const = 0;
    // The number of items found, to the log at info level.
    virtual void logSummary(TLogContext* log) const = 0;
    // The list outlives the log context of its preparation.
    virtual void clearLogContext() = 0;
};
