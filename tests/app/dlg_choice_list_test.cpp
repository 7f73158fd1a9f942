// The dialogs' choice and list helpers on real controls: enumerations with
// values left out, the client data read back and looked up, the fallbacks of
// empty controls, and the list editing steps with their selections.
#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>

#include <string>
#include <vector>

#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/wx_text.h"
#include "support/toolkit_app.h"

namespace {

// The last name ends in the single byte E9. Widened byte by byte it becomes the character U+00E9,
// which reads back in UTF-8 as the two bytes C3 A9, so the expected texts below hold that pair and
// not the byte given here.
const char* const fourKinds[] = {"None", "Line", "Curve", "Spring \xE9"};

void fillList(TWideStringList& list, const std::vector<const char*>& texts)
{
    for (const char* text : texts) list.add(TWideString(text, true));
}

// Flattens a control into one string, so that a single comparison covers order, labels and client
// data. A number follows a label only when the control holds untyped client data: a control filled
// without it gives "a.ldr|b.ldr|c.ldr", one filled with it "a.ldr=0|b.ldr=1|c.ldr=2".
std::string itemsOf(const wxItemContainer* control)
{
    std::string out;
    for (unsigned i = 0; i < control->GetCount(); i++) {
        out += (i ? "|" : "") + control->GetString(i).utf8_string();
        if (control->HasClientUntypedData()) {
            // The client data pointer carries a small integer and not an address, so it is
            // converted back and must not be dereferenced.
            out += "=" + std::to_string(reinterpret_cast<intptr_t>(control->GetClientData(i)));
        }
    }
    return out;
}

// Gives the labels of the selected entries and not their indexes, so after a swap the result shows
// whether a selection followed its entry or stayed at its position.
std::string selectedOf(const wxListBox* list)
{
    std::string out;
    for (unsigned i = 0; i < list->GetCount(); i++) {
        if (list->IsSelected(int(i))) out += (out.empty() ? "" : "|") + list->GetString(i).utf8_string();
    }
    return out;
}

class ChoiceHelpers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display"; }
    // Destroying the dialog takes its child controls with it, which is why the tests create
    // controls with new and have no matching delete.
    void TearDown() override { host->Destroy(); }

    wxListBox* multiList(const std::vector<const char*>& texts, const std::vector<int>& selected)
    {
        // The multiple style is needed for more than one entry to stay selected at once.
        auto* list = new wxListBox(host, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_MULTIPLE);
        // The client data is the index plus 10, so it cannot be mistaken for a position: entry "1"
        // carries 11 wherever it is moved.
        for (size_t i = 0; i < texts.size(); i++) list->Append(texts[i], reinterpret_cast<void*>(intptr_t(i + 10)));
        for (int at : selected) list->SetSelection(at);
        return list;
    }

    wxDialog* host = new wxDialog(nullptr, wxID_ANY, "host");
};

TEST_F(ChoiceHelpers, EnumerationsSkipTheExcludedValuesAndSelectTheCurrentOne)
{
    TGrowArray<int> excluded;
    excluded.add(2);
    // With 2 left out, the values 0, 1 and 3 stand at positions 0, 1 and 2. The current value 3
    // therefore gives selection 2 but reads back as 3. The value 7 has no name among the four and
    // ends at the first item, like an excluded one.
    const struct {
        int current;
        const TGrowArray<int>* excluded;
        const char* items;   // the display names are widened byte by byte
        int selection;
        int value;           // read back
    } cases[] = {
        {3, &excluded, "None=0|Line=1|Spring \xC3\xA9=3", 2, 3},
        // The current value is not offered: the first item.
        {2, &excluded, "None=0|Line=1|Spring \xC3\xA9=3", 0, 0},
        {2, nullptr, "None=0|Line=1|Curve=2|Spring \xC3\xA9=3", 2, 2},
        {7, nullptr, "None=0|Line=1|Curve=2|Spring \xC3\xA9=3", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        auto* choice = new wxChoice(host, wxID_ANY);
        fillEnumChoice(choice, c.current, fourKinds, 4, c.excluded);
        EXPECT_EQ(itemsOf(choice), c.items);
        EXPECT_EQ(choice->GetSelection(), c.selection);
        EXPECT_EQ(getChoiceClientData(choice, -1), c.value);
    }
    // A combo box takes the same items.
    auto* combo = new wxComboBox(host, wxID_ANY);
    fillEnumChoice(combo, 1, fourKinds, 4, &excluded);
    EXPECT_EQ(getChoiceClientData(combo, -1), 1);
    // Looks for the item by its value: 3 is found at position 2, because "Curve" was left out.
    selectChoiceByClientData(combo, 3);
    EXPECT_EQ(getChoiceString(combo, -1).toUTF8(), "Spring \xC3\xA9");
    // A value no item has leaves the selection alone.
    selectChoiceByClientData(combo, 2);
    EXPECT_EQ(getChoiceClientData(combo, -1), 3);
}

TEST_F(ChoiceHelpers, ListsCarryTheirIndexAndEmptyControlsGiveTheFallbacks)
{
    TWideStringList names;
    fillList(names, {"a.ldr", "b.ldr", "c.ldr"});
    // With three names the valid indexes are 0 to 2, so these two lie just outside at either end.
    for (int select : {-1, 3}) {
        SCOPED_TRACE(select);
        auto* choice = new wxChoice(host, wxID_ANY);
        fillChoiceFromList(choice, select, names);
        EXPECT_EQ(itemsOf(choice), "a.ldr=0|b.ldr=1|c.ldr=2");
        EXPECT_EQ(choice->GetSelection(), 0);
    }
    auto* choice = new wxChoice(host, wxID_ANY);
    fillChoiceFromList(choice, 2, names);
    EXPECT_EQ(getChoiceClientData(choice, -1), 2);

    auto* empty = new wxChoice(host, wxID_ANY);
    EXPECT_EQ(getChoiceClientData(empty, 42), 42);
    EXPECT_TRUE(getChoiceString(empty, 0).isEmpty());
    // Adds labels alone, with no client data and no selection, so the reads below depend on the
    // fallback index.
    setItemStrings(empty, names);
    EXPECT_EQ(itemsOf(empty), "a.ldr|b.ldr|c.ldr");
    EXPECT_EQ(empty->GetSelection(), wxNOT_FOUND);
    // Nothing selected: the fallback item, when there is one.
    EXPECT_EQ(getChoiceString(empty, 1).toUTF8(), "b.ldr");
    // The index 3 equals the number of items and is the first one past the end.
    EXPECT_TRUE(getChoiceString(empty, 3).isEmpty());
    EXPECT_TRUE(getChoiceString(empty, -1).isEmpty());

    auto* combo = new wxComboBox(host, wxID_ANY, "typed");
    // An empty text leaves what was typed in place, though the names are added.
    fillComboBox(combo, names, TWideString());
    EXPECT_EQ(combo->GetValue(), "typed");
    fillComboBox(combo, names, TWideString("b.ldr"));
    EXPECT_EQ(combo->GetValue(), "b.ldr");
    // Filling appends and does not clear: two fills of three names give six items.
    EXPECT_EQ(combo->GetCount(), 6u);
}

TEST_F(ChoiceHelpers, ListEditingKeepsTheSelectionWithTheEntries)
{
    wxListBox* list = multiList({"0", "1", "2", "3", "4", "5", "6"}, {1, 4, 6});
    int count = 0, first = 0, last = 0;
    // Reports the number of selected entries with the lowest and the highest selected index. The
    // one at 4 shows up in the count alone.
    getListSelection(list, count, first, last);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 6);
    EXPECT_EQ(getListFirstSelected(list), 1);

    // The selected entry moves down, and its selection with it.
    swapListItems(list, 1, 2);
    EXPECT_EQ(itemsOf(list), "0=10|2=12|1=11|3=13|4=14|5=15|6=16");
    EXPECT_EQ(selectedOf(list), "1|4|6");

    // Positions 2, 3, 4 and 6 are now selected and hold "1", "3", "4" and "6". Each deletion
    // shifts the later entries up by one, so neighbours show whether an entry gets skipped on the
    // way.
    list->SetSelection(3);   // 3 and 4 are now adjacent and selected
    deleteSelectedListItems(list);
    EXPECT_EQ(itemsOf(list), "0=10|2=12|5=15");
    getListSelection(list, count, first, last);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(getListFirstSelected(list), -1);

    list->SetSelection(0);
    list->SetSelection(2);
    deselectAllListItems(list);
    EXPECT_EQ(selectedOf(list), "");

    TWideStringList texts;
    // The old entry must be gone after the read: a count of 3 and not 4 shows that the target list
    // is replaced.
    fillList(texts, {"stale"});
    getListStrings(list, texts);
    EXPECT_EQ(texts.count(), 3);
    EXPECT_EQ(texts[2].toUTF8(), "5");

    wxArrayString dropped;
    // The literal is split before "e.ldr" because a hex escape takes in the hex digits that follow
    // it, and "e" is one.
    dropped.Add(wxString::FromUTF8("/m/gr\xC3\xBC\xC3\x9F" "e.ldr"));
    dropped.Add("/m/b.ldr");
    // Appending keeps the three texts already there, so the new names start at index 3.
    appendWxStrings(dropped, texts);
    ASSERT_EQ(texts.count(), 5);
    EXPECT_EQ(texts[3].toUTF8(), "/m/gr\xC3\xBC\xC3\x9F" "e.ldr");
    EXPECT_EQ(texts[4].toUTF8(), "/m/b.ldr");
}

}  // namespace
