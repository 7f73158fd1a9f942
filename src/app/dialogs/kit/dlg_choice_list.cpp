/*
 * Fills choice and list controls and reads or edits their entries. Enumeration values and list
 * indices travel as client data, packed into the pointer itself, so that an item keeps its value
 * even where its position differs from it. The fill routines append behind items already present
 * and work out the selection from the count before the fill, which holds only for controls that do
 * not sort their items.
 */
#include "app/dialogs/kit/dlg_choice_list.h"

#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/listbox.h>
#include <wx/window.h>

#include <cstdint>

#include "app/dialogs/kit/wx_text.h"

namespace {

// The pointer is never followed and owns no memory; it only carries the number, and negative
// values come back unchanged.
void* asClientData(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

int clientDataOf(const wxItemContainer* control, int item)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(control->GetClientData(static_cast<unsigned>(item))));
}

bool isExcluded(const TGrowArray<int>* excluded, int value)
{
    if (!excluded) return false;
    for (int i = 0; i < excluded->count; i++) {
        if ((*excluded)[i] == value) return true;
    }
    return false;
}

// Filling a long list draws the control once.
class TFrozen {
public:
    // The item container is only one base of a control, so the window is reached by a cross cast.
    // It is null for a container that is no window, and then nothing is frozen.
    explicit TFrozen(wxItemContainer* control) : window(dynamic_cast<wxWindow*>(control))
    {
        if (window) window->Freeze();
    }
    ~TFrozen()
    {
        if (window) window->Thaw();
    }
    // A copy would thaw the window a second time, and Freeze and Thaw must balance.
    TFrozen(const TFrozen&) = delete;
    TFrozen& operator=(const TFrozen&) = delete;

private:
    wxWindow* window;
};

// Appends the entries with their index as client data; the index of the
// first appended item.
int appendIndexed(wxItemContainer* control, const TWideStringList& list)
{
    const int first = static_cast<int>(control->GetCount());
    TFrozen frozen(control);
    // The client data counts from 0 for this list, whatever stood in the control: three entries
    // behind two older items get positions 2 to 4 and data 0 to 2.
    for (int i = 0; i < list.count(); i++) control->Append(str2wx(list[i]), asClientData(i));
    return first;
}

}  // namespace

void fillEnumChoice(wxItemContainer* choice, int current, const char* const* displayNames, int count,
                    const TGrowArray<int>* excluded)
{
    const int first = static_cast<int>(choice->GetCount());
    int selected = 0;
    {
        TFrozen frozen(choice);
        int appended = 0;
        for (int value = 0; value < count; value++) {
            if (isExcluded(excluded, value)) continue;
            // Positions count only the appended items. With four values, 1 excluded and 2 current,
            // the items carry 0, 2 and 3, and the one at offset 1 is selected.
            if (value == current) selected = appended;
            // The tables hold 8-bit text, widened byte by byte.
            choice->Append(str2wx(TWideString(displayNames[value])), asClientData(value));
            appended++;
        }
    }
    // When all values were excluded nothing was added, and an earlier selection stays.
    if (static_cast<int>(choice->GetCount()) > first) choice->SetSelection(first + selected);
}

void fillChoiceFromList(wxItemContainer* choice, int select, const TWideStringList& list)
{
    const int first = appendIndexed(choice, list);
    // An empty list leaves the selection as it was, as there is no new item to select.
    if (list.isEmpty()) return;
    choice->SetSelection(first + (select >= 0 && select < list.count() ? select : 0));
}

void fillComboBox(wxComboBox* combo, const TWideStringList& list, const TWideString& text)
{
    appendIndexed(combo, list);
    if (!text.isEmpty()) combo->SetValue(str2wx(text));
}

void setItemStrings(wxItemContainer* control, const TWideStringList& list)
{
    control->Clear();
    TFrozen frozen(control);
    for (int i = 0; i < list.count(); i++) control->Append(str2wx(list[i]));
}

int getChoiceClientData(const wxItemContainer* choice, int def)
{
    const int at = choice->GetSelection();
    // The position is checked against the count before its client data is read.
    if (at == wxNOT_FOUND || at >= static_cast<int>(choice->GetCount())) return def;
    return clientDataOf(choice, at);
}

void selectChoiceByClientData(wxItemContainer* choice, int value)
{
    for (int i = 0; i < static_cast<int>(choice->GetCount()); i++) {
        if (clientDataOf(choice, i) != value) continue;
        choice->SetSelection(i);
        return;
    }
}

TWideString getChoiceString(const wxItemContainer* choice, int fallback)
{
    int at = choice->GetSelection();
    // The fallback is a position, not a client data value, and passes the same range check as a
    // selection.
    if (at == wxNOT_FOUND) at = fallback;
    if (at < 0 || at >= static_cast<int>(choice->GetCount())) return TWideString();
    return wx2str(choice->GetString(static_cast<unsigned>(at)));
}

void getListStrings(const wxListBox* list, TWideStringList& out)
{
    out.clear();
    for (unsigned i = 0; i < list->GetCount(); i++) out.add(wx2str(list->GetString(i)));
}

void appendWxStrings(const wxArrayString& strings, TWideStringList& out)
{
    for (const wxString& text : strings) out.add(wx2str(text));
}

int getListFirstSelected(const wxListBox* list)
{
    for (unsigned i = 0; i < list->GetCount(); i++) {
        if (list->IsSelected(static_cast<int>(i))) return static_cast<int>(i);
    }
    return -1;
}

void getListSelection(const wxListBox* list, int& count, int& first, int& last)
{
    count = 0;
    first = -1;
    last = -1;
    for (int i = 0; i < static_cast<int>(list->GetCount()); i++) {
        if (!list->IsSelected(i)) continue;
        // The selected items 1, 2 and 4 give count 3, first 1 and last 4. The selection is one
        // unbroken run just when count equals last - first + 1.
        if (count++ == 0) first = i;
        last = i;
    }
}

void deleteSelectedListItems(wxListBox* list)
{
    unsigned at = 0;
    while (at < list->GetCount()) {
        if (list->IsSelected(static_cast<int>(at))) {
            // The next item moves up into this position, so the index stays; stepping on would
            // skip the second of two selected neighbours.
            list->Delete(at);
        } else {
            at++;
        }
    }
}

void deselectAllListItems(wxListBox* list)
{
    for (int i = 0; i < static_cast<int>(list->GetCount()); i++) list->Deselect(i);
}

void swapListItems(wxListBox* list, int a, int b)
{
    const unsigned ua = static_cast<unsigned>(a);
    const unsigned ub = static_cast<unsigned>(b);
    // Text, data and both selection states are read before anything is written, because the first
    // writes replace the contents of a. Both positions must name existing items.
    void* dataA = list->GetClientData(ua);
    const wxString textA = list->GetString(ua);
    const bool selectedA = list->IsSelected(a);
    const bool selectedB = list->IsSelected(b);
    list->SetClientData(ua, list->GetClientData(ub));
    list->SetString(ua, list->GetString(ub));
    list->SetClientData(ub, dataA);
    list->SetString(ub, textA);
    // The selection moves with the entries.
    if (selectedA) list->SetSelection(b); else list->Deselect(b);
    if (selectedB) list->SetSelection(a); else list->Deselect(a);
}
