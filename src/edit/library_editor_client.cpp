/*
 * Forwards the library's requests to the current editMan, read anew at each call and never cached
 * here. Apart from hasEditor(), install() and holdsGeneratedShape(), the methods dereference
 * editMan unchecked, so an editor must exist when they are called.
 */
#include "edit/library_editor_client.h"

#include "edit/content_regen.h"
#include "edit/edit_manager.h"

void TLibraryEditorClient::install()
{
    // Built on the first call and kept until the process ends, so repeated installs register the
    // same object.
    static TLibraryEditorClient client;
    TLDEditorClient::install(&client);
}

bool TLibraryEditorClient::hasEditor() const { return editMan != nullptr; }

void TLibraryEditorClient::openFile(const TWideString& name, int kind, TLDLibLocation* location)
{
    editMan->openFile(name, kind, location);
}

void TLibraryEditorClient::onFileLoaded(TLDFile* file) { editMan->onFileLoaded(file); }

void TLibraryEditorClient::onLoadBatchDone() { editMan->prepareShownModel(); }

void TLibraryEditorClient::activateSessionFor(TLDSubFile* subFile) { editMan->activateSessionFor(subFile, true); }

void TLibraryEditorClient::openSession(TLDSubFile* subFile, bool noActivate)
{
    editMan->newSession(subFile, noActivate);
}

bool TLibraryEditorClient::allowsPartEdit() const { return editMan->allowPartEdit; }

void TLibraryEditorClient::noteLicense(const TWideString& license) { editMan->licenses.addUnique(license); }

double TLibraryEditorClient::horFOV() const { return editMan->horFOV; }

bool TLibraryEditorClient::hasUnsavedChanges() const { return editMan->hasUnsavedChanges(); }

// The leading :: picks the free function; without it the name would resolve to this method, which
// would call itself forever.
bool TLibraryEditorClient::holdsGeneratedShape(const TLDSubFile* part) const { return ::holdsGeneratedShape(part); }
