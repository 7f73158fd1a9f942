#pragma once
// TSessionHost: what the GUI facade asks of the editing sessions, which live
// in a layer above it. The edit manager registers itself as envMan's host
// while it exists.
class TEditManagerSession;
class TLDLine;
class TWideString;
class TWideStringList;

// How the open files are offered for saving when the program closes.
enum TSessionCloseMode : int {
    scmMayCancel = 0,  // the user may cancel, which keeps the program open
    scmFinal = 1,      // the program closes whatever the user answers
};

class TSessionHost {
public:
    // Whether a session is current.
    virtual bool hasCurrentSession() const = 0;
    // The name of the current session's file, with its folder in front when
    // withFolder; empty for a file never saved. False without a current
    // session.
    virtual bool currentFileName(bool withFolder, TWideString& name) const { return false; }
    // Whether any session is open; a host that keeps only the current one
    // answers for that.
    virtual bool hasSessions() const { return hasCurrentSession(); }
    // Opens the named file in a session and makes it current, as a file
    // named on the command line.
    virtual void openFileByName(const TWideString& name) = 0;
    // Offers every unsaved file for saving; cancelled tells whether the user
    // cancelled (only with scmMayCancel). False when not all changes were saved.
    virtual bool closeAllSessions(TSessionCloseMode mode, bool& cancelled) = 0;

    // What files dropped on the canvas do to the current session. A host
    // that cannot do one of them answers false and nothing changes.
    // Whether the current session has a current sub-file.
    virtual bool hasCurrentSubFile() const { return hasCurrentSession(); }
    // Whether that sub-file is a data sub-file, which an image can fill.
    virtual bool currentSubFileIsData() const { return false; }
    // Stores the image file into the current data sub-file.
    virtual bool setCurrentDataFromFile(const TWideString&) { return false; }
    // Makes the script file the current sub-file's script.
    virtual bool setCurrentScriptFile(const TWideString&) { return false; }
    // Adds the files by reference to the current session.
    virtual bool insertFilesByRef(const TWideStringList&) { return false; }

    // The property dialog of the session's main item, a reference or a
    // marker line; true when it was accepted.
    virtual bool editItemProps(TLDLine*, TEditManagerSession*) { return false; }
    // The property dialog of a snap meta line; true when it was accepted.
    virtual bool editSnapMetaProps(TLDLine*, TEditManagerSession*) { return false; }
    // The property dialog of a flexible part meta line (path point, skin,
    // cap, anchor or spring point); true when it was accepted.
    virtual bool editFlexMetaProps(TLDLine*, TEditManagerSession*) { return false; }

protected:
    ~TSessionHost() = default;
};
