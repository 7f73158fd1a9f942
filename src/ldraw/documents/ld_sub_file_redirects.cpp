// Redirections: parts that only stand for another part ("~Moved to" parts,
// aliases, physical colour parts) and the replacement of references to them
// by references to their targets.
#include <algorithm>
#include <vector>

#include "base/matrix.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// chain: the redirections followed so far, so that redirections that lead
// back to each other end the descent.
bool resolveRedirectChain(TLDSubFile* subFile, TLDSubFile*& target, TMatrix& matrix, TLDrawColor*& colour,
                          bool recursive, std::vector<const TLDSubFile*>& chain)
{
    // Only the first active reference counts. On false the three out parameters stay unassigned,
    // so a caller must test the result before reading them.
    TLDLine* first = subFile->getNthRef(0);
    TLDSubFile* used = first ? first->getRefSubFile() : nullptr;
    const TMatrix* placement = used ? first->getPosOri() : nullptr;
    if (!placement || placement->getOriKind() != 0) return false;
    target = used;
    matrix = *placement;
    colour = first->getColour();
    // A line without a colour counts as inheriting; without a library manager the colour stays
    // null.
    if (!colour && libMan) colour = libMan->getInheritedColor();
    // This level's result is already stored, so ending the descent here, or a failing deeper
    // level, still yields a valid single step.
    if (!recursive || !used->hasRedirectStatus || std::find(chain.begin(), chain.end(), used) != chain.end() ||
        !mayEnter(static_cast<int>(chain.size()) + 1, used)) {
        return true;
    }
    chain.push_back(used);
    TLDSubFile* deeperTarget;
    TMatrix deeperMatrix;
    TLDrawColor* deeperColour;
    if (resolveRedirectChain(used, deeperTarget, deeperMatrix, deeperColour, true, chain)) {
        target = deeperTarget;
        // The deeper placement applies first, then this one: a shift of 5 inside a shift of 10
        // gives 15.
        matrix.setMul(deeperMatrix, matrix);
        // A definite colour further down wins; an inherited one leaves the colour of this level in
        // force.
        if (!isInheritedColour(deeperColour)) colour = deeperColour;
    }
    return true;
}

// A moved part passes on movedTo alone, whatever its colour flag. With aliases set and
// physicalColours clear, any other redirect passes except a physical colour part.
bool qualifiesForRedirect(TLDSubFile* used, bool movedTo, bool aliases, bool physicalColours)
{
    if (!used->hasRedirectStatus) return false;
    if (movedTo && used->isMovedTo()) return true;
    if (aliases) return !used->isPhysicalColour || physicalColours;
    return physicalColours && used->isPhysicalColour;
}

}  // namespace

TLDLine* TLDSubFile::getNthRef(int n) const
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        // n drops only on active reference lines, because the tests before it short-circuit;
        // comments and inactive lines are not counted.
        if (line->state == lsActive && line->lineType == ltRef && n-- == 0) return line;
    }
    return nullptr;
}

bool TLDSubFile::resolveRedirect(TLDSubFile*& target, TMatrix& matrix, TLDrawColor*& colour, bool recursive)
{
    // Starting the chain with this sub-file stops a redirection that leads straight back here.
    std::vector<const TLDSubFile*> chain{this};
    return resolveRedirectChain(this, target, matrix, colour, recursive, chain);
}

int TLDSubFile::replaceRedirects(bool movedTo, bool aliases, bool physicalColours)
{
    if (state <= sfLoading || !(movedTo || aliases || physicalColours)) return 0;
    int redirected = 0;
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || line->lineType != ltRef) continue;
        TLDSubFile* used = line->getRefSubFile();
        if (!used || !qualifiesForRedirect(used, movedTo, aliases, physicalColours)) continue;
        TLDSubFile* target;
        TMatrix matrix;
        TLDrawColor* colour;
        // An unresolvable redirect leaves the line untouched and uncounted.
        if (!used->resolveRedirect(target, matrix, colour, true)) continue;
        if (!matrix.isIdentity(false)) {
            TMatrix placed;
            // The target's placement inside the redirect comes first, then the line's own, so the
            // part stays where it was shown.
            placed.setMul(matrix, *line->getPosOri());
            line->setPosOri(placed);
        }
        line->setRefSubFile(target);
        // With an inherited colour the line keeps its own: a red reference to an alias stays red.
        if (!isInheritedColour(colour)) line->setColour(colour, false);
        redirected++;
    }
    return redirected;
}
