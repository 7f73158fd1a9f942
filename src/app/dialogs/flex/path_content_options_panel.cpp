/*
 * Edits a path's length constraints and main options on a page of the header dialog. The page
 * object creates the panel and binds it to its own record, after which dataIO loads the controls
 * or stores them. The constraints live in items, one list row per item at the same index, and
 * curIndex tells which item the four fields show, or -1 for none. Changes of selection pass
 * through selectItem, which stores the fields into the old item before it loads the new one. The
 * record receives the items when dataIO stores, just before its apply is called.
 */
#include "app/dialogs/flex/path_content_options_panel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/flex/path_content_options_page.h"
#include "app/dialogs/flex/path_dlg_fields.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/wx_text.h"

namespace {

constexpr int pathPanelBorder = 5;
constexpr int lengthListWidth = 250;
constexpr int lengthColumnWidth = 100;
// The "Part" column takes the list's width but this much.
constexpr int partColumnMargin = 120;

// The order follows the numbers in the record: "LDraw" at index 3 is displayKind 3. A name put in
// the middle would shift the ones after it, and a new name needs the count raised as well. The
// same holds for the two arrays below.
const char* const displayKindNames[] = {"mm", "Segments", "Links", "LDraw", "L"};
constexpr int displayKindCount = 5;
const char* const fallBackNames[] = {"default", "never", "always", "remove"};
constexpr int fallBackCount = 4;
const char* const qualityNames[] = {"notSet", "LQ", "HQ"};
constexpr int qualityCount = 3;

wxStaticBoxSizer* pathBox(wxWindow* parent, const char* title)
{
    return new wxStaticBoxSizer(wxVERTICAL, parent, wxGetTranslation(title));
}

// Two columns, captions and fields; column 1, the second as they count from 0, takes the spare
// width.
wxFlexGridSizer* growingGrid()
{
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    return grid;
}

// Filled once the options are known.
wxChoice* emptyChoice(wxWindow* parent, const char* name, const char* tip)
{
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, name);
    choice->SetToolTip(wxGetTranslation(tip));
    return choice;
}

}  // namespace

TWideString TPathLengthItem::lengthText() const
{
    constexpr int decimals = 15;
    TWideString text = lenTarget.toText(decimals, false, true, true);
    if (lenMargin.value != 0) {
        text.append(" ~ ");
        text += lenMargin.toText(decimals, false, true, true);
    }
    return text;
}

// A name "A" with the description "B" gives "A / B"; without a name the text is just "B", with no
// separator in front.
TWideString TPathLengthItem::partText() const
{
    TWideString text = partName;
    if (!partDescr.isEmpty()) {
        if (!text.isEmpty()) text.append(" / ");
        text += partDescr;
    }
    return text;
}

// setup runs before the panel is handed out, so a later dataIO finds its options bound. The panel
// points at this page's own record, so the page has to stay alive as long as the panel is used.
wxWindow* TPathContentOptionsPage::createPanel(wxWindow* notebook)
{
    panel = new TPathPropsPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    panel->setup(&record);
    return panel;
}

// Until createPanel has run there is nothing to load or store, and true does not hold the header
// dialog open.
bool TPathContentOptionsPage::dataIO(bool load) { return panel ? panel->dataIO(load) : true; }

TPathPropsPanel::TPathPropsPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL, "pathOptions")
{
    auto* layout = new wxGridBagSizer(0, 0);

    wxStaticBoxSizer* listBox = pathBox(this, "Length constrains");
    // The controls in a box are children of its static box, not of the panel, as wxWidgets
    // recommends for a wxStaticBoxSizer.
    list = new wxListCtrl(listBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(lengthListWidth, -1),
                          wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "lengths");
    list->SetToolTip(wxGetTranslation("Length constrain items"));
    listBox->Add(list, 1, wxALL | wxEXPAND, pathPanelBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    newButton = new wxButton(listBox->GetStaticBox(), wxID_ANY, wxGetTranslation("New"), wxDefaultPosition,
                             wxDefaultSize, 0, wxDefaultValidator, "newLength");
    newButton->SetToolTip(wxGetTranslation("Add a new length constrain item"));
    deleteButton = new wxButton(listBox->GetStaticBox(), wxID_ANY, wxGetTranslation("Delete"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "deleteLength");
    deleteButton->SetToolTip(wxGetTranslation("Delete the current length constrain item"));
    buttons->Add(newButton, 0, wxALL, pathPanelBorder);
    buttons->Add(deleteButton, 0, wxALL, pathPanelBorder);
    listBox->Add(buttons, 0);
    // The list spans both rows of column 0, beside the item fields at (0, 1) and the main options
    // at (1, 1).
    layout->Add(listBox, wxGBPosition(0, 0), wxGBSpan(2, 1), wxALL | wxEXPAND, pathPanelBorder);

    wxStaticBoxSizer* itemBox = pathBox(this, "Length constrain item properties");
    wxFlexGridSizer* itemGrid = growingGrid();
    wxWindow* itemParent = itemBox->GetStaticBox();
    targetCtrl = addItemRow(itemParent, itemGrid, "Target length", "lenTarget",
                            "Length the path has to be in order to mathc this item (mm is allowed)");
    marginCtrl = addItemRow(itemParent, itemGrid, "Rounding margin", "lenMargin",
                            "Margin on path length (mm and % is allowed)");
    nameCtrl = addItemRow(itemParent, itemGrid, "Part name", "partName",
                          "Part name/number to use when path length matches this item");
    descrCtrl = addItemRow(itemParent, itemGrid, "Part description", "partDescr",
                           "Part description to use when path length matches this item.");
    itemBox->Add(itemGrid, 1, wxEXPAND);
    layout->Add(itemBox, wxGBPosition(0, 1), wxDefaultSpan, wxALL | wxEXPAND, pathPanelBorder);

    wxStaticBoxSizer* mainBox = pathBox(this, "Main options");
    wxFlexGridSizer* mainGrid = growingGrid();
    wxWindow* mainParent = mainBox->GetStaticBox();
    auto addMain = [mainParent, mainGrid](const char* label, wxWindow* control) {
        mainGrid->Add(new wxStaticText(mainParent, wxID_ANY, wxGetTranslation(label)), 0,
                      wxALL | wxALIGN_CENTER_VERTICAL, pathPanelBorder);
        mainGrid->Add(control, 1, wxALL | wxEXPAND, pathPanelBorder);
    };
    loopedCtrl = makeFlexCheck(mainParent, nullptr, "looped", "Enable/disable closed loop behaviour");
    addMain("Closed loop", loopedCtrl);
    curveStepCtrl = makeFlexText(mainParent, "curveStep",
                                 "Interal stepping for curve approximation, use 0 for default. USE WITH CAUTION, it "
                                 "will cause weird results when used incorrectly. It's best to limit its use to work "
                                 "with static references only.");
    addMain("Gridstepping", curveStepCtrl);
    displayKindCtrl = emptyChoice(mainParent, "displayKind", "Length format to use in hints etc");
    addMain("Length display", displayKindCtrl);
    lenCorCtrl = makeFlexText(mainParent, "displayLenCor",
                              "Display length correction (useing the 'length display' unit)");
    addMain("Length correction", lenCorCtrl);
    fallBackCtrl = emptyChoice(mainParent, "addFallBack", "Fallback code generation behaviour");
    addMain("Code gen", fallBackCtrl);
    qualityCtrl = emptyChoice(mainParent, "quality", "Quality indication");
    addMain("Quality", qualityCtrl);
    mainBox->Add(mainGrid, 1, wxEXPAND);
    layout->Add(mainBox, wxGBPosition(1, 1), wxDefaultSpan, wxALL | wxEXPAND, pathPanelBorder);
    layout->AddGrowableCol(1);
    SetSizer(layout);

    list->Bind(wxEVT_LIST_ITEM_SELECTED, &TPathPropsPanel::onItemSelected, this);
    newButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onNewItem(); });
    deleteButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDeleteItem(); });
    // Leaving one of the four item fields stores the item, so its list row follows the edit
    // without a change of selection.
    for (wxTextCtrl* field : {nameCtrl, descrCtrl, targetCtrl, marginCtrl}) {
        field->Bind(wxEVT_KILL_FOCUS, &TPathPropsPanel::onItemFieldKillFocus, this);
    }
}

wxTextCtrl* TPathPropsPanel::addItemRow(wxWindow* box, wxSizer* grid, const char* label, const char* name,
                                        const char* tip)
{
    auto* caption = new wxStaticText(box, wxID_ANY, wxGetTranslation(label));
    // Remembered so that updateEnabled can grey the caption together with its field; the captions
    // of the main options are not in this list and stay enabled.
    itemCaptions.push_back(caption);
    grid->Add(caption, 0, wxALL | wxALIGN_CENTER_VERTICAL, pathPanelBorder);
    wxTextCtrl* field = makeFlexText(box, name, tip);
    grid->Add(field, 1, wxALL | wxEXPAND, pathPanelBorder);
    return field;
}

// A second call would insert both columns again, hence the single call.
void TPathPropsPanel::setup(TPathContentOptionsRecord* edited)
{
    curIndex = -1;
    options = edited;
    items.clear();
    list->InsertColumn(0, wxGetTranslation("Length"), wxLIST_FORMAT_LEFT, lengthColumnWidth);
    const int width = list->GetClientSize().GetWidth();
    // With a client width of 250 the "Part" column gets 130; with the 100 of "Length" that leaves
    // 20 pixels free.
    list->InsertColumn(1, wxGetTranslation("Part"), wxLIST_FORMAT_LEFT, width - partColumnMargin);
    // The three choices get their values here and a load in dataIO does not touch them, so the
    // options have to be filled before setup.
    fillEnumChoice(fallBackCtrl, options->addFallBack, fallBackNames, fallBackCount);
    fillEnumChoice(displayKindCtrl, options->displayKind, displayKindNames, displayKindCount);
    fillEnumChoice(qualityCtrl, options->quality, qualityNames, qualityCount);
}

bool TPathPropsPanel::dataIO(bool load)
{
    if (!options) return true;
    if (load) {
        checkBoxIO(loopedCtrl, options->looped, false);
        threeDecimalsIO(curveStepCtrl, options->curveStep, false);
        intTextIO(lenCorCtrl, options->displayLenCor, false);
        // Has to be -1 before selectItem(0): that call first stores the fields into the current
        // item, which would overwrite a freshly loaded item with old field texts, and it would
        // stop early if 0 were already current.
        curIndex = -1;
        items = options->lengths;
        // The items are assigned before the rows are added because refreshRow takes its texts from
        // them.
        for (int index = 0; index < static_cast<int>(items.size()); index++) refreshRow(appendRow());
        if (!items.empty()) {
            selectItem(0);
        } else {
            // Without items selectItem is not called, so the fields and the delete button are
            // disabled here.
            updateEnabled();
        }
        return true;
    }
    // An edit not yet left counts.
    selectItem(curIndex);
    options->addFallBack = getChoiceClientData(fallBackCtrl, 0);
    options->quality = getChoiceClientData(qualityCtrl, 0);
    options->displayKind = getChoiceClientData(displayKindCtrl, 0);
    threeDecimalsIO(curveStepCtrl, options->curveStep, true);
    intTextIO(lenCorCtrl, options->displayLenCor, true);
    checkBoxIO(loopedCtrl, options->looped, true);
    // Until this line the record still holds its old constraints, so edits that are not stored
    // leave it unchanged.
    options->lengths = items;
    // The options are already overwritten when apply runs; a false result does not restore them.
    // Without an apply the store counts as successful.
    return options->apply ? options->apply(*options) : true;
}

void TPathPropsPanel::itemIO(bool load)
{
    // With no current item a store does nothing and a load blanks the fields. This lets selectItem
    // and the focus handler call in without testing curIndex first.
    if (curIndex < 0 || curIndex >= static_cast<int>(items.size())) {
        if (!load) return;
        for (wxTextCtrl* field : {targetCtrl, marginCtrl, nameCtrl, descrCtrl}) field->ChangeValue(wxString());
        return;
    }
    TPathLengthItem& item = items[curIndex];
    // The field helpers take the opposite flag: true stores, where this method's true loads.
    const bool store = !load;
    lengthTextIO(targetCtrl, item.lenTarget, store);
    lengthTextIO(marginCtrl, item.lenMargin, store);
    textFieldIO(nameCtrl, item.partName, store);
    textFieldIO(descrCtrl, item.partDescr, store);
}

// An index without an item is ignored, which covers the calls made while curIndex is -1.
void TPathPropsPanel::refreshRow(int index)
{
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    list->SetItem(index, 0, str2wx(items[index].lengthText()));
    list->SetItem(index, 1, str2wx(items[index].partText()));
}

// Inserting at the current count puts the row last; the result is its index.
int TPathPropsPanel::appendRow() { return static_cast<int>(list->InsertItem(list->GetItemCount(), wxString())); }

// The old item is stored before curIndex moves, otherwise its field texts would land in the new
// item. Going from 0 to 2 writes the fields to items[0], redraws row 0, sets curIndex to 2 and
// loads items[2].
void TPathPropsPanel::selectItem(int index)
{
    itemIO(false);
    refreshRow(curIndex);
    // Ends the repeated call that SetItemState causes below. It also makes selectItem(curIndex) a
    // plain commit of the current fields, which is how dataIO uses it.
    if (index == curIndex) return;
    curIndex = index;
    itemIO(true);
    // Comes back through onItemSelected with the same index.
    list->SetItemState(index, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    updateEnabled();
}

void TPathPropsPanel::onItemSelected(wxListEvent& event) { selectItem(static_cast<int>(event.GetIndex())); }

void TPathPropsPanel::onNewItem()
{
    const int index = appendRow();
    // The item has to exist before selectItem, or itemIO would find the index out of range. With 3
    // items the new row and the new item both get index 3; the row stays blank until the item is
    // stored.
    items.push_back(TPathLengthItem());
    selectItem(index);
}

void TPathPropsPanel::onDeleteItem()
{
    if (curIndex < 0 || curIndex >= static_cast<int>(items.size())) return;
    // The fields are not stored first, as their item is going away. Item and row are removed at
    // the same index to keep the two lists in step.
    items.erase(items.begin() + curIndex);
    list->DeleteItem(curIndex);
    // Deleting from the middle keeps the index, which now means the following item. Deleting the
    // last of 3 moves it from 2 to 1, and deleting a sole item gives -1, which blanks and disables
    // the fields.
    if (curIndex >= static_cast<int>(items.size())) curIndex = static_cast<int>(items.size()) - 1;
    itemIO(true);
    updateEnabled();
}

void TPathPropsPanel::onItemFieldKillFocus(wxFocusEvent& event)
{
    itemIO(false);
    refreshRow(curIndex);
    // Skip passes the event on, so that the text control still does its own focus handling.
    event.Skip();
}

void TPathPropsPanel::updateEnabled()
{
    // Testing for -1 is enough because onDeleteItem pulls curIndex back into range before it calls
    // this.
    const bool hasItem = curIndex >= 0;
    newButton->Enable();
    deleteButton->Enable(hasItem);
    for (wxStaticText* caption : itemCaptions) caption->Enable(hasItem);
    for (wxTextCtrl* field : {targetCtrl, marginCtrl, nameCtrl, descrCtrl}) field->Enable(hasItem);
}
