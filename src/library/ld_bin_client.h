#pragma once
// TLDBinClient: what the library tells the bins above it: the part bin's
// background sync starts after an inventory batch and has ended, and the
// colour table gained colours. The bins implement it and install their
// implementation when their managers are built; the library reaches it only
// through current(), and each call does nothing for a bin that does not exist.
class TLDBinClient {
public:
    virtual ~TLDBinClient() = default;

    // The installed implementation; null while the bins installed none.
    static TLDBinClient* current();
    // The bins install their implementation (null: none). The one slot of the
    // process is how the library, below the bins, reaches them.
    static void install(TLDBinClient* client);

    // At the end of every inventory header batch.
    virtual void startPartBinSync() = 0;
    // GUI thread, when the last group sync of a background batch ended.
    virtual void partBinSyncDone() = 0;
    // GUI thread, after the colour table gained colours.
    virtual void colorsAdded() = 0;
};
