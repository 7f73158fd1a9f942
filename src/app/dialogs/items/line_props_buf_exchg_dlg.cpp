/*
 * Maps a buffer exchange line to two drop-down lists and back by list position. The constructor
 * fills both lists in the order that loadValues and applyValues count on. Since a list offers
 * nothing but valid values, the page keeps the base's validateValues, which accepts.
 */
#include "app/dialogs/items/line_props_buf_exchg_dlg.h"

#include <wx/choice.h>

#include <algorithm>

#include "ldraw/lines/ld_buf_exchg_meta_line.h"

namespace {

constexpr int bufExchgChoiceWidth = 150;
constexpr int bufferCount = 26;
// These are positions in the kind list, so they must follow the order of the Append calls in the
// constructor.
enum TBufExchgKindItem { bkiStore = 0, bkiRetrieve = 1 };

}  // namespace

TBufExchgPropsDlg::TBufExchgPropsDlg(wxWindow* parent, TLDBufExchgMetaLine* exchange, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Buffer exchange properties"), exchange, session)
{
    addLabel(0, 0, "Kind");
    kindChoice = addChoiceRow(1, 0, "kind", "Buffer exchange meta kind.", bufExchgChoiceWidth);
    addLabel(0, 1, "Name");
    nameChoice = addChoiceRow(1, 1, "name", "Name of buffer to be used.", bufExchgChoiceWidth);
    kindChoice->Freeze();
    kindChoice->Append(wxGetTranslation("Save to buffer"));
    kindChoice->Append(wxGetTranslation("Retrieve from buffer"));
    kindChoice->Thaw();
    nameChoice->Freeze();
    for (int i = 0; i < bufferCount; i++) nameChoice->Append(wxString::Format("Buffer %c", 'A' + i));
    nameChoice->Thaw();
}

void TBufExchgPropsDlg::loadValues()
{
    const auto* exchange = static_cast<const TLDBufExchgMetaLine*>(line);
    kindChoice->SetSelection(exchange->store ? bkiStore : bkiRetrieve);
    // The position is the distance from 'A': buffer 'C' selects item 2.
    nameChoice->SetSelection(exchange->bufferName - 'A');
}

void TBufExchgPropsDlg::setInitialFocus() { kindChoice->SetFocus(); }

void TBufExchgPropsDlg::applyValues()
{
    TBufExchgValue value;
    value.store = kindChoice->GetSelection() == bkiStore;
    // With nothing selected GetSelection gives -1, which max turns into 0, so the name falls back
    // to 'A'; item 25 gives 'Z'.
    value.bufferName = static_cast<char>('A' + std::max(0, nameChoice->GetSelection()));
    commitStep(value);
}
