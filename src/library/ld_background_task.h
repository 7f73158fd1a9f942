#pragma once
// TLDBackgroundTask: long work of a layer above the library that the library's
// workers run in the background, cut into pieces that any worker may take, so
// that the work spreads over the workers and a worker is back for the files a
// user waits for after one piece. Pieces come after every other kind of job.
// The library manager owns a queued task; the end is handled on the GUI thread.
class TLDBackgroundTask {
public:
    virtual ~TLDBackgroundTask() = default;

    // The number of pieces; fixed once the task is queued.
    virtual int pieceCount() const = 0;
    // Runs one piece on a worker thread. Pieces run in any order, several at once.
    virtual void runPiece(int piece) = 0;
    // On the GUI thread once every piece has run; the task is deleted afterwards.
    virtual void finish() = 0;
};
