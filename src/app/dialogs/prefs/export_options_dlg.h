#pragma once
// TExportOptionsDlg: the modal settings dialog of one export: the file the
// export writes (typed or chosen with "Browse..."), and the picture's width
// and height or the scene's scale, as the export's kind has them.
class TExportDlgRecord;
class wxWindow;

class TExportOptionsDlg {
public:
    // Shows the record's values; true when closed with OK, and only then does
    // the record get the values shown. OK keeps the dialog open, with the
    // problem said under the fields, while a value is one the record would
    // not keep.
    static bool execute(wxWindow* parent, TExportDlgRecord& options);
};
