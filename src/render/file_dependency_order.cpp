#include "render/file_dependency_order.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>
#include <unordered_map>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

// The files the file's active references use, each once, in order of first
// appearance, the file itself left out. Generated parts count only the user's
// lines before their generated block.
std::vector<TLDFile*> directDependencies(const TLDFile* file)
{
    std::vector<TLDFile*> out;
    for (const TLDSubFile* subFile : file->subFiles) {
        const int end = subFile->getUserContentEnd();
        for (int i = 0; i < end; i++) {
            const TLDLine* line = subFile->getLine(i);
            if (!line || line->state != lsActive) continue;
            const TLDSubFile* used = line->getRefSubFile();
            if (!used || !used->file || used->file == file) continue;
            if (std::find(out.begin(), out.end(), used->file) == out.end()) out.push_back(used->file);
        }
    }
    return out;
}

// The dependencies that name another item of the list, each once.
std::vector<std::vector<int>> validEdges(const std::vector<std::vector<int>>& dependencies)
{
    const int count = static_cast<int>(dependencies.size());
    std::vector<std::vector<int>> edges(dependencies.size());
    for (int item = 0; item < count; item++) {
        for (int needed : dependencies[item]) {
            if (needed < 0 || needed >= count || needed == item) continue;
            std::vector<int>& own = edges[item];
            if (std::find(own.begin(), own.end(), needed) == own.end()) own.push_back(needed);
        }
    }
    return edges;
}

// Items that need each other, directly or around a cycle, form one group
// (Tarjan's strongly connected components, walked with an explicit stack so
// that a long chain of files cannot exhaust the thread's stack). Answers the
// group of each item.
std::vector<int> cycleGroups(const std::vector<std::vector<int>>& edges, int& groupCount)
{
    const int count = static_cast<int>(edges.size());
    std::vector<int> visitIndex(edges.size(), -1);
    std::vector<int> lowest(edges.size(), 0);
    std::vector<int> group(edges.size(), -1);
    std::vector<bool> onPath(edges.size(), false);
    std::vector<int> path;
    struct TFrame {
        int item;
        size_t next;
    };
    std::vector<TFrame> frames;
    int visited = 0;
    groupCount = 0;
    auto enter = [&](int item) {
        visitIndex[item] = lowest[item] = visited++;
        path.push_back(item);
        onPath[item] = true;
        frames.push_back({item, 0});
    };
    for (int start = 0; start < count; start++) {
        if (visitIndex[start] >= 0) continue;
        enter(start);
        while (!frames.empty()) {
            const int item = frames.back().item;
            if (frames.back().next < edges[item].size()) {
                const int needed = edges[item][frames.back().next++];
                if (visitIndex[needed] < 0) {
                    enter(needed);
                } else if (onPath[needed]) {
                    lowest[item] = std::min(lowest[item], visitIndex[needed]);
                }
                continue;
            }
            frames.pop_back();
            if (!frames.empty()) lowest[frames.back().item] = std::min(lowest[frames.back().item], lowest[item]);
            if (lowest[item] != visitIndex[item]) continue;
            int member;
            do {
                member = path.back();
                path.pop_back();
                onPath[member] = false;
                group[member] = groupCount;
            } while (member != item);
            groupCount++;
        }
    }
    return group;
}

// Kahn's order over the groups, the group whose first item stands first going
// first among those free to go; a group's items keep their order.
std::vector<int> orderGroups(const std::vector<std::vector<int>>& edges, const std::vector<int>& group,
                             int groupCount)
{
    std::vector<std::vector<int>> members(static_cast<size_t>(groupCount));
    for (int item = 0; item < static_cast<int>(edges.size()); item++) members[group[item]].push_back(item);
    std::vector<int> waitingOn(static_cast<size_t>(groupCount), 0);
    std::vector<std::vector<int>> users(static_cast<size_t>(groupCount));
    for (int item = 0; item < static_cast<int>(edges.size()); item++) {
        for (int needed : edges[item]) {
            if (group[needed] == group[item]) continue;
            waitingOn[group[item]]++;
            users[group[needed]].push_back(group[item]);
        }
    }
    // Ready groups by the position of their first item (members are in order).
    using TReady = std::pair<int, int>;
    std::priority_queue<TReady, std::vector<TReady>, std::greater<TReady>> ready;
    for (int g = 0; g < groupCount; g++) {
        if (waitingOn[g] == 0) ready.push({members[g].front(), g});
    }
    std::vector<int> order;
    order.reserve(edges.size());
    while (!ready.empty()) {
        const int g = ready.top().second;
        ready.pop();
        order.insert(order.end(), members[g].begin(), members[g].end());
        for (int user : users[g]) {
            if (--waitingOn[user] == 0) ready.push({members[user].front(), user});
        }
    }
    return order;
}

}  // namespace

std::vector<int> orderAfterDependencies(const std::vector<std::vector<int>>& dependencies)
{
    const std::vector<std::vector<int>> edges = validEdges(dependencies);
    int groupCount = 0;
    const std::vector<int> group = cycleGroups(edges, groupCount);
    return orderGroups(edges, group, groupCount);
}

void sortFilesByDependency(TGrowArray<TLDFile*>& files)
{
    // A file listed twice is known by its first place.
    std::unordered_map<const TLDFile*, int> positions;
    for (int i = 0; i < files.count; i++) positions.emplace(files[i], i);
    std::vector<std::vector<int>> dependencies(static_cast<size_t>(files.count));
    for (int i = 0; i < files.count; i++) {
        if (!files[i]) continue;
        for (const TLDFile* used : directDependencies(files[i])) {
            if (auto at = positions.find(used); at != positions.end()) dependencies[i].push_back(at->second);
        }
    }
    const std::vector<int> order = orderAfterDependencies(dependencies);
    const std::vector<TLDFile*> before(files.items, files.items + files.count);
    for (int i = 0; i < files.count; i++) files[i] = before[static_cast<size_t>(order[i])];
}
