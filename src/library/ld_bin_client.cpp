#include "library/ld_bin_client.h"

#include "base/installed_slot.h"

namespace {

// Written when a bin manager is built, read on the GUI thread.
TInstalledSlot<TLDBinClient*> installedBinClient;

}  // namespace

TLDBinClient* TLDBinClient::current() { return installedBinClient.get(); }

void TLDBinClient::install(TLDBinClient* client) { installedBinClient.install(client); }
