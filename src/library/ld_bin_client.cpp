#include "library/ld_bin_client.h"

#include <atomic>

namespace {

// Written when a bin manager is built, read on the GUI thread.
std::atomic<TLDBinClient*> installedBinClient{nullptr};

}  // namespace

TLDBinClient* TLDBinClient::current() { return installedBinClient.load(); }

void TLDBinClient::install(TLDBinClient* client) { installedBinClient.store(client); }
