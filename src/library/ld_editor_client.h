#pragma once
// TLDEditorClient: what the library and the documents ask of the editor above
// them: reopening files it closed for a reload, announcing loaded files,
// showing a sub-file in a session, the user's part editing and licence
// settings, and the editor's field of view. The editor implements it and
// installs its implementation when its manager is built; the library reaches
// it only through current(), which answers null while there is no editor.
class TLDFile;
class TLDLibLocation;
class TLDSubFile;
class TWideString;

class TLDEditorClient {
public:
    virtual ~TLDEditorClient() = default;

    // The installed implementation while the editor exists; null otherwise.
    static TLDEditorClient* current();
    // The editor installs its implementation (null: none). The one slot of
    // the process is how the library, below the editor, reaches it.
    static void install(TLDEditorClient* client);

    // Whether the editor exists.
    virtual bool hasEditor() const = 0;
    // Opens the file (a name inside the archive when location is given) in a
    // session of the sub-file kind.
    virtual void openFile(const TWideString& name, int kind, TLDLibLocation* location) = 0;
    // GUI thread: the file has loaded.
    virtual void onFileLoaded(TLDFile* file) = 0;
    // GUI thread: every file of a batch of loads has been announced.
    virtual void onLoadBatchDone() = 0;
    // Makes the sub-file's session current, made when needed.
    virtual void activateSessionFor(TLDSubFile* subFile) = 0;
    // A new session for the sub-file, made current unless noActivate is set.
    virtual void openSession(TLDSubFile* subFile, bool noActivate) = 0;
    // Whether parts outside MPD documents may be edited.
    virtual bool allowsPartEdit() const = 0;
    // Adds a licence text used in a header to the editor's list, once.
    virtual void noteLicense(const TWideString& license) = 0;
    // The horizontal field of view of perspective views, degrees.
    virtual double horFOV() const = 0;
    // Whether an open file has changes not yet saved.
    virtual bool hasUnsavedChanges() const = 0;
    // Whether a generated part keeps the shape it has when a part it is made
    // of changes, until the user regenerates it.
    virtual bool holdsGeneratedShape(const TLDSubFile* part) const = 0;
};
