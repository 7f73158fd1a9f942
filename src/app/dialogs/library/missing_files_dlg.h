#pragma once
// TMissingFilesDlg: the missing LDraw file dependencies of a session's model
// as a tree: each file that refers to missing files, with those files under
// it. Activating an entry of a file that has a session of its own chooses
// that session and, for a missing file's entry, that file; the entries of
// files without a session, and the "none" entry of a model that misses
// nothing, do nothing.
class TEditManagerSession;
class TLDSubFile;
class TMissingDepsList;
class wxWindow;

// The entry the user activated: the session of its referencing file and, for
// a missing file's entry, the missing sub-file (null: every missing file).
struct TMissingFileChoice {
    TEditManagerSession* session = nullptr;
    TLDSubFile* missing = nullptr;
};

class TMissingFilesDlg {
public:
    // True when the user activated an entry with a session, which choice
    // then names. With scripted answers the "list" answer decides: "pick
    // <row>" activates the entry of that row (counted from 0, top to
    // bottom, children after their file), which closes the dialog only when
    // the entry has a session; "discard" closes it.
    static bool execute(wxWindow* parent, const TMissingDepsList& list, TMissingFileChoice& choice);
    static const char* title() { return "Missing LDraw file dependencies for the current model"; }
};
