/*
 * Passes each library notification on to the matching bin manager, or drops it when that manager
 * does not exist.
 */
#include "bins/library_bin_client.h"

#include "bins/color_bin_manager.h"
#include "bins/part_bin_manager.h"

void TLibraryBinClient::install()
{
    // Repeated installs hand over this same object, which lives until the program ends.
    static TLibraryBinClient client;
    TLDBinClient::install(&client);
}

void TLibraryBinClient::startPartBinSync()
{
    if (partBinMan) partBinMan->startBackgroundSync();
}

void TLibraryBinClient::partBinSyncDone()
{
    if (partBinMan) partBinMan->backgroundSyncDone();
}

void TLibraryBinClient::colorsAdded()
{
    if (colorBinMan) colorBinMan->updateFilterGroups();
}
