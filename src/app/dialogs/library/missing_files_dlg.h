#pragma once
// TMissingFilesDlg: the missing file dependencies of a session's sub-file: one
// row a missing file with the sub-file that uses it. "Select references"
// confirms the chosen row; "Close" leaves without one.
class TLDSubFile;
class TMissingDepsList;
class wxWindow;

class TMissingFilesDlg {
public:
    // True when the user confirmed a row: chosen gets its missing sub-file
    // (null when nothing could be chosen). With scripted answers the "list"
    // answer decides: "pick <row>" confirms that row, "accept" confirms
    // without a row, "discard" closes.
    static bool execute(wxWindow* parent, const TMissingDepsList& list, TLDSubFile*& chosen);
};
