#include "library/ld_editor_client.h"

#include "base/installed_slot.h"

namespace {

// Written when the editor's manager is built, read on the GUI thread.
TInstalledSlot<TLDEditorClient*> installedEditorClient;

}  // namespace

TLDEditorClient* TLDEditorClient::current()
{
    TLDEditorClient* client = installedEditorClient.get();
    return client && client->hasEditor() ? client : nullptr;
}

void TLDEditorClient::install(TLDEditorClient* client) { installedEditorClient.install(client); }
