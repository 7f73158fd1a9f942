#pragma once
// TSrcNode: one node of the source window's line tree. The root stands for the
// shown sub-file; every other node for one shown line, and a node whose line
// references a loaded model sub-file can open to show that sub-file's lines
// one level deeper.
#include <vector>

#include "base/owning_array.h"

class TLDLine;
class TLDSubFile;
class TLinePath;

class TSrcNode {
public:
    // A root for the sub-file: level 0, step 0, always open.
    explicit TSrcNode(TLDSubFile* rootSubFile);
    // A closed child node of the line.
    TSrcNode(TSrcNode* parent, TLDLine* line, int level, int step);
    TSrcNode(const TSrcNode&) = delete;
    TSrcNode& operator=(const TSrcNode&) = delete;

    bool isRoot() const { return parent == nullptr; }
    // The sub-file whose lines the children stand for: the root's own, or the
    // loaded model sub-file the line references; null when there is none.
    TLDSubFile* shownSubFile() const;
    // Whether the node may open: the root always, another node only while its
    // line references a loaded model sub-file that no node above it shows.
    bool canOpen() const;

    // Brings the children in line with the shown sub-file's lines, reusing the
    // nodes of lines still there; with openAll every node below opens.
    void update(bool openAll);
    // False when nothing changes or the node cannot open; opening updates the
    // children at once.
    bool setOpen(bool value);
    // The node and every node below it; whether anything changed.
    bool setOpenRecursive(bool value);
    // The nodes under open nodes, in tree order, appended to rows.
    void collectRows(std::vector<TSrcNode*>& rows);
    // The lines from the top level down to this node's line.
    void getPath(TLinePath& out) const;
    // The child that stands for the line; null when none does.
    TSrcNode* findChild(const TLDLine* target) const;

    TSrcNode* parent = nullptr;
    TLDLine* line = nullptr;            // null for the root
    TLDSubFile* rootSubFile = nullptr;  // the root's sub-file
    TOwningArray<TSrcNode> children;
    int level = 0;                      // number of ancestors
    int step = 0;                       // building step in the session's sub-file
    bool open = false;

private:
    // The lines the children must stand for, in file order.
    void collectShownLines(std::vector<TLDLine*>& out) const;
    void syncChildren(const std::vector<TLDLine*>& lines);
    void assignSteps();
};
