#pragma once
// TLibraryBinClient: the bins' side of what the library tells them. It
// answers through the process-wide bin managers (partBinMan, colorBinMan) as
// they stand at each call, so the library reaches exactly the bins the
// process has at that moment, also while tests swap them.
#include "library/ld_bin_client.h"

class TLibraryBinClient final : public TLDBinClient {
public:
    // Installs the one implementation; the bin managers call it as they are
    // built, so it is in place whenever a bin exists.
    static void install();

    void startPartBinSync() override;
    void partBinSyncDone() override;
    void colorsAdded() override;
};
