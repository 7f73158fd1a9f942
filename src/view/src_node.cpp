#include "view/src_node.h"

#include <memory>

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_path.h"

TSrcNode::TSrcNode(TLDSubFile* rootSubFile) : rootSubFile(rootSubFile), open(true) {}

TSrcNode::TSrcNode(TSrcNode* parent, TLDLine* line, int level, int step)
    : parent(parent), line(line), level(level), step(step)
{
}

TLDSubFile* TSrcNode::shownSubFile() const
{
    if (isRoot()) return rootSubFile;
    TLDSubFile* referenced = nullptr;
    return line && line->refersToModel(referenced) ? referenced : nullptr;
}

bool TSrcNode::canOpen() const
{
    const TLDSubFile* shown = shownSubFile();
    if (!shown) return false;
    // A sub-file that references itself through its own lines would open
    // without end; it opens only where it is not already open above.
    for (const TSrcNode* above = parent; above; above = above->parent) {
        if (above->shownSubFile() == shown) return false;
    }
    return true;
}

void TSrcNode::update(bool openAll)
{
    if (!isRoot() && !canOpen()) {
        // The reference changed or its sub-file went: nothing to show below it.
        children.clear();
        return;
    }
    if (openAll) open = true;
    if (!open) return;
    std::vector<TLDLine*> lines;
    collectShownLines(lines);
    syncChildren(lines);
    assignSteps();
    for (TSrcNode* child : children) {
        if (openAll || child->open) child->update(openAll);
    }
}

void TSrcNode::collectShownLines(std::vector<TLDLine*>& out) const
{
    const TLDSubFile* subFile = shownSubFile();
    // A sub-file still being read is its worker's; its rows come once the
    // load is over.
    if (!subFile || subFile->state <= sfLoading) return;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* candidate = subFile->getLine(i);
        if (candidate && candidate->state == lsActive && candidate->isNumbered()) out.push_back(candidate);
    }
}

void TSrcNode::syncChildren(const std::vector<TLDLine*>& lines)
{
    int k = 0;
    for (TLDLine* wanted : lines) {
        int found = -1;
        for (int j = k; j < children.count; j++) {
            if (children[j]->line == wanted) {
                found = j;
                break;
            }
        }
        if (found >= 0) {
            // Lines removed in front of a line still there lose their nodes.
            for (int j = found - 1; j >= k; j--) children.removeAt(j);
        } else {
            children.insert(k, std::make_unique<TSrcNode>(this, wanted, level + 1, step));
        }
        k++;
    }
    while (children.count > k) children.removeAt(children.count - 1);
}

void TSrcNode::assignSteps()
{
    if (!isRoot()) {
        for (TSrcNode* child : children) child->step = step;
        return;
    }
    // Top-level lines count the steps: a STEP line closes its step.
    int counter = 1;
    for (TSrcNode* child : children) {
        child->step = counter;
        if (child->line->getMetaId() == miStep) counter++;
    }
}

bool TSrcNode::setOpen(bool value)
{
    if (isRoot() || open == value) return false;
    if (value && !canOpen()) return false;
    open = value;
    if (open) update(false);
    return true;
}

bool TSrcNode::setOpenRecursive(bool value)
{
    bool changed = setOpen(value);
    if (value && !open) return changed;
    // Opening may have made the children; closing leaves them for later.
    for (TSrcNode* child : children) changed = child->setOpenRecursive(value) || changed;
    return changed;
}

void TSrcNode::collectRows(std::vector<TSrcNode*>& rows)
{
    for (TSrcNode* child : children) {
        rows.push_back(child);
        if (child->open) child->collectRows(rows);
    }
}

void TSrcNode::getPath(TLinePath& out) const
{
    out.clear();
    for (const TSrcNode* node = this; node && !node->isRoot(); node = node->parent) out.add(node->line);
    for (int i = 0, j = out.count - 1; i < j; i++, j--) std::swap(out[i], out[j]);
}

TSrcNode* TSrcNode::findChild(const TLDLine* target) const
{
    for (TSrcNode* child : children) {
        if (child->line == target) return child;
    }
    return nullptr;
}
