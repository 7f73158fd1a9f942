#pragma once
// TSubFileSessionLink: what a sub-file asks of the editing session it is shown
// in (TLDSubFile::session). Sessions are the editor's, above the documents, so
// the editor implements this and installs its implementation before it makes
// any session; a sub-file with a session therefore always finds it.
class TEditManagerSession;
class TLDSubFile;

class TSubFileSessionLink {
public:
    // The installed implementation; null until the editor has installed one.
    static TSubFileSessionLink* current();
    // The editor installs its implementation. The one slot of the process is
    // how the documents, below the editor, reach the sessions.
    static void install(TSubFileSessionLink* link);

    // The sub-file goes: a session whose own sub-file it is lets go of it.
    virtual void releaseSubFile(TEditManagerSession* session, const TLDSubFile* subFile) = 0;
    // Whether the session's views show the model up to its current step.
    virtual bool showsSteps(const TEditManagerSession* session) const = 0;
    // The session's current step.
    virtual int currentStep(TEditManagerSession* session) const = 0;
    // The session's edit level (TLDSubFileLevel) as last worked out.
    virtual int editLevel(const TEditManagerSession* session) const = 0;
    // The edit level worked out afresh; slNone once the session has lost its
    // sub-file.
    virtual int updateEditLevel(TEditManagerSession* session) const = 0;
    // The stamp the session's selection leaves on its member lines.
    virtual int selectionStamp(const TEditManagerSession* session) const = 0;

protected:
    ~TSubFileSessionLink() = default;
};
