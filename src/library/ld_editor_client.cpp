#include "library/ld_editor_client.h"

#include <atomic>

namespace {

// Written when the editor's manager is built, read on the GUI thread.
std::atomic<TLDEditorClient*> installedEditorClient{nullptr};

}  // namespace

TLDEditorClient* TLDEditorClient::current()
{
    TLDEditorClient* client = installedEditorClient.load();
    return client && client->hasEditor() ? client : nullptr;
}

void TLDEditorClient::install(TLDEditorClient* client) { installedEditorClient.store(client); }
