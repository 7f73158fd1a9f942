/*
 * Builds the pointer hint for a flexible part's own lines. The method describe picks a helper by
 * the line's hot kind, and that kind is also what each helper's cast to a concrete line class
 * relies on. Other kinds get the plain group hint.
 */
#include "edit/flex_hot_obj.h"

#include <string>

#include "app/shell/input_state.h"
#include "edit/edit_manager_session.h"
#include "flex/path.h"
#include "flex/path_status_text.h"
#include "flex/path_vocabulary.h"
#include "flex/vnk_cap_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/lines/hot_kind.h"

void TFlexHotObj::describe(TInputState& state)
{
    state.cursorKind = cursorKindHand;
    // Cleared first, so that a missing line leaves an empty hint and not the one from before.
    state.hint = TWideString();
    TLDLine* line = getPathLine();
    if (!line) return;
    switch (line->getHotKind()) {
    case hkSpringPoint: describeEnd(line, " spring point", state.hint); break;
    case hkSpringAnchor: describeEnd(line, " spring anchor", state.hint); break;
    case hkSpringSection: describeSection(line, state.hint); break;
    case hkSpringCap:
    case hkPathCap: describeCap(line, state.hint); break;
    case hkPathSkin: describeSkin(line, state.hint); break;
    default: getGroupHint(state.hint, true); break;
    }
}

// The end's name is written only when no current group holds the line; getGroupHint then works on
// the same text in both cases. The noun must start with a space, as it is joined directly to the
// name.
void TFlexHotObj::describeEnd(TLDLine* line, const char* noun, TWideString& hint)
{
    // A point or anchor of a group is told by its group.
    if (!session || !session->currentGroupOf(line)) {
        const auto* end = static_cast<const TVNKPointMetaLine*>(line);
        hint = TWideString((std::string(pathEndGroupNames.displayName(end->group)) + noun).c_str(), true);
    }
    getGroupHint(hint, true);
}

void TFlexHotObj::describeSection(TLDLine* line, TWideString& hint)
{
    const auto* section = static_cast<const TVNKSpringSectionMetaLine*>(line);
    // The list number can be negative and only its size is shown: -2 and 2 both read "Spring
    // section #2".
    const int number = section->listNumber < 0 ? -section->listNumber : section->listNumber;
    hint = TWideString(("Spring section #" + std::to_string(number)).c_str(), true);
    TWideString location;
    appendLocationText(nullptr, line->getColour(), nullptr, location, true);
    if (!location.isEmpty()) hint += TWideString(" in ") + location;
}

void TFlexHotObj::describeCap(TLDLine* line, TWideString& hint)
{
    TWideString part;
    // With no usable text from getGroupHint, the hint is whatever part holds, without the cap
    // wording in front.
    if (!getGroupHint(part, true) || part.isEmpty()) {
        hint = part;
        return;
    }
    const auto* cap = static_cast<const TVNKCapMetaLine*>(line);
    hint = TWideString(pathEndGroupNames.displayName(cap->group), true) + TWideString(" cap using : ") + part;
}

void TFlexHotObj::describeSkin(TLDLine* line, TWideString& hint)
{
    const auto* skin = static_cast<const TVNKPathSkinMetaLine*>(line);
    const TPath* path = pathOfLine(*line);
    // Counted from 1, so the skin at index 0 reads #1; a line without a path reads #0. The
    // const_cast only lets the list compare pointers, and the skin is not changed.
    const int number = path ? path->skins.indexOf(const_cast<TVNKPathSkinMetaLine*>(skin)) + 1 : 0;
    // The donor's description is written into a text of its own.
    TWideString donor;
    appendLocationText(skin->getRefSubFile(), line->getColour(), nullptr, donor, true);
    hint = TWideString(("Path skin section #" + std::to_string(number) + " using : ").c_str(), true) + donor;
}
