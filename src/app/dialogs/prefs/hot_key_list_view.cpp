#include "app/dialogs/prefs/hot_key_list_view.h"

#include <wx/settings.h>

#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/hot_key_entry.h"
#include "app/shell/action.h"
#include "app/shell/hot_key.h"

THotKeyListView::THotKeyListView(wxWindow* parent, const std::vector<THotKeyEntry*>* shown)
    : wxListView(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
      shown(shown),
      conflictAttr(std::make_unique<wxItemAttr>(*wxRED, *wxWHITE, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)))
{
    SetName("list");
}

THotKeyListView::~THotKeyListView() = default;

wxString THotKeyListView::OnGetItemText(long item, long column) const
{
    if (item < 0 || item >= long(shown->size())) return wxString();
    const THotKeyEntry& entry = *(*shown)[size_t(item)];
    TWideString text;
    switch (column) {
    case hkcGroup: return wxGetTranslation(hotKeyGroupDisplayNames[entry.group]);
    case hkcCategory: entry.action->getCategory(text); break;
    case hkcDescription: entry.action->getHint(text); break;
    case hkcHotKey: text = hotKey2Str(entry.hotKey, false, false); break;
    default: break;
    }
    return str2wx(text);
}

wxItemAttr* THotKeyListView::OnGetItemAttr(long item) const
{
    if (item < 0 || item >= long(shown->size())) return nullptr;
    return (*shown)[size_t(item)]->conflict ? conflictAttr.get() : nullptr;
}
