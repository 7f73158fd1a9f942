#pragma once
// The dialogs' choice and list helpers: enumerations offered by their display
// names with the value as each item's client data, lists of names filled
// into item controls with their index as client data, and the list editing
// steps several dialogs share (delete the selection, move an entry, clear the
// selection). Item texts cross to the toolkit through UTF-8. No helper keeps
// state or shows a message.
#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class wxArrayString;
class wxComboBox;
class wxItemContainer;
class wxListBox;

// One item per value from 0 to count - 1 not in excluded (may be null), the
// display name as its text; selects the current value's item, the first
// when it was not appended. Items already there stay in front.
void fillEnumChoice(wxItemContainer* choice, int current, const char* const* displayNames, int count,
                    const TGrowArray<int>* excluded = nullptr);
// One item per entry; selects the index when it names an entry, else the first.
void fillChoiceFromList(wxItemContainer* choice, int select, const TWideStringList& list);
// One drop-down item per entry; a text that is not empty becomes the combo
// box's text (with its text-changed event).
void fillComboBox(wxComboBox* combo, const TWideStringList& list, const TWideString& text);
// Replaces all items by the entries, without client data; selects nothing.
void setItemStrings(wxItemContainer* control, const TWideStringList& list);

// The selected item's client data; def when nothing is selected.
int getChoiceClientData(const wxItemContainer* choice, int def);
// Selects the first item whose client data is the value; none: unchanged.
void selectChoiceByClientData(wxItemContainer* choice, int value);
// The selected item's text; with nothing selected the fallback item's text
// when it names an item, else the empty string.
TWideString getChoiceString(const wxItemContainer* choice, int fallback);

// Clears out, then appends every item text in order.
void getListStrings(const wxListBox* list, TWideStringList& out);
// Appends every string in order; out is not cleared.
void appendWxStrings(const wxArrayString& strings, TWideStringList& out);
// The first selected index, -1 when none.
int getListFirstSelected(const wxListBox* list);
// The number of selected items and the lowest and highest selected index
// (both -1 when none).
void getListSelection(const wxListBox* list, int& count, int& first, int& last);
void deleteSelectedListItems(wxListBox* list);
void deselectAllListItems(wxListBox* list);
// Exchanges the two items' texts, client data and selection states.
void swapListItems(wxListBox* list, int a, int b);
