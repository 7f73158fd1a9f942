/*
 * Binds the wheel commands to the wheel page on top of the active window's current tab. A call to
 * isEnabled finds that page and stores it in target, and execute then acts on the stored page, so
 * isEnabled has to run first.
 */
#include "bins/color_bin_wheel_action.h"

#include "app/shell/hot_key.h"
#include "bins/color_bin_view.h"
#include "bins/color_bin_wheel_page.h"

namespace {

struct TWheelActionText {
    const char* name;
    const char* hint;
    const char* category;
    int navCommand;   // gives the default key
};

// Indexed by wheel command, so the rows must stay in the order of the enum.
const TWheelActionText wheelTexts[cbwcCount] = {
    {"colBinWheel_rotLeft", "Rotate wheel to the left.", "Navigation", navLeft},
    {"colBinWheel_rotRight", "Rotate wheel to the right.", "Navigation", navRight},
    {"colBinWheel_pageUp", "Go to the next colour wheel page.", "Navigation", navPageUp},
    {"colBinWheel_pageDown", "Go to the previous colour wheel page.", "Navigation", navPageDown},
    {"colBinWheel_pageFirst", "Go to the first colour wheel page.", "Rotation", navHome},
    {"colBinWheel_pageLast", "Go to the last colour wheel page.", "Rotation", navEnd},
};

}  // namespace

// The base class is initialised before the member, so the lookup has to use the parameter, which
// hides the member of the same name here.
TColorBinWheelAction::TColorBinWheelAction(int wheelCommand)
    : TNavAction(wheelTexts[wheelCommand].navCommand), wheelCommand(wheelCommand)
{
}

void TColorBinWheelAction::getName(TWideString& out) const { out = TWideString(wheelTexts[wheelCommand].name); }

void TColorBinWheelAction::getHint(TWideString& out) const { out = TWideString(wheelTexts[wheelCommand].hint); }

void TColorBinWheelAction::getCategory(TWideString& out) const
{
    out = TWideString(wheelTexts[wheelCommand].category);
}

bool TColorBinWheelAction::isEnabled() const
{
    TColorBinView* view = activeColorBinView();
    TColorBinPage* page = view ? view->views[view->curView]->top() : nullptr;
    // The kind test is what permits the static cast. Any other page, or an empty tab, resets
    // target to null, so execute then does nothing and returns false.
    target = page && page->kind == cbpkWheel ? static_cast<TColorBinWheelPage*>(page) : nullptr;
    return target != nullptr;
}

bool TColorBinWheelAction::execute(int)
{
    if (!target) return false;
    switch (wheelCommand) {
    case cbwcRotLeft:
    case cbwcRotRight:
        return target->turn(wheelCommand == cbwcRotLeft);
    case cbwcPageUp:
    case cbwcPageDown:
        // The keys step the way their hints say: page up to the next page.
        return target->stepPage(wheelCommand == cbwcPageUp, false);
    // Only the first and last page commands get here; the absolute step takes true as the last
    // page and false as the first.
    default:
        return target->stepPage(wheelCommand == cbwcPageLast, true);
    }
}

TColorBinWheelActionList::TColorBinWheelActionList() : TActionList(true, true)
{
    for (int command = 0; command < cbwcCount; ++command) add(new TColorBinWheelAction(command));
}

int TColorBinWheelActionList::getHotKeyGroup() const { return hkgColBinWheel; }
