#pragma once
// TLibraryEditorClient: the editor's side of what the library asks of it. It
// answers through the process-wide edit manager (editMan) as it stands at
// each call, so the library sees exactly the editor the process has at that
// moment, also while tests swap it.
#include "library/ld_editor_client.h"

class TLibraryEditorClient final : public TLDEditorClient {
public:
    // Installs the one implementation; the edit manager calls it as it is
    // built, so it is in place whenever an editor exists.
    static void install();

    bool hasEditor() const override;
    void openFile(const TWideString& name, int kind, TLDLibLocation* location) override;
    void onFileLoaded(TLDFile* file) override;
    void onLoadBatchDone() override;
    void activateSessionFor(TLDSubFile* subFile) override;
    void openSession(TLDSubFile* subFile, bool noActivate) override;
    bool allowsPartEdit() const override;
    void noteLicense(const TWideString& license) override;
    double horFOV() const override;
    bool hasUnsavedChanges() const override;
    bool holdsGeneratedShape(const TLDSubFile* part) const override;
};
