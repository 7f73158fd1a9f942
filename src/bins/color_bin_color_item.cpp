/*
 * Turns a line of a group file into a colour entry and back, and ties its code to the library's
 * colour record. The record may stay null when there is no library manager, so the hint and the
 * click both test it first.
 */
#include "bins/color_bin_color_item.h"

#include "app/shell/input_state.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_view.h"
#include "bins/color_bin_vocabulary.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

TColorBinColorItem::TColorBinColorItem(TColorBinGroup* group, unsigned code, int64_t timeStamp)
    : TColorBinItem(group, cbikColor), code(code), timeStamp(timeStamp)
{
}

bool TColorBinColorItem::loadText(const TWideString& text)
{
    TWideString number;
    TWideString time;
    text.splitAt(TWideString(":"), number, time, true, true);
    // A failed parse may leave no usable number, so the code is set explicitly; the entry is kept,
    // not dropped.
    if (!number.parseUInt(&code)) code = colorBinNoCode;
    timeStamp = 0;
    if (!time.isEmpty()) time.toTime(timeStamp, false);
    resolveColor();
    return true;
}

TWideString TColorBinColorItem::getNameText() const
{
    // Code 4 with time stamp 1000 gives "4:1000"; with time stamp 0 it gives just "4".
    TWideString text(code);
    if (timeStamp != 0) text += TWideString(":") + TWideString(timeStamp);
    return text;
}

TWideString TColorBinColorItem::getHint() const
{
    TWideString hint;
    if (color) color->getHint(hint);
    return hint;
}

void TColorBinColorItem::resolveColor()
{
    // Without a library manager the pointer keeps its former value.
    if (libMan) color = libMan->getColor(static_cast<int>(code), true);
}

bool TColorBinColorItem::activate(TColorBinViewState& state, TInputState& event)
{
    if (!color || !state.view) return false;
    state.view->pickColor(color, event.ctrlDown || event.kind == ptrDoubleClick);
    return true;
}
