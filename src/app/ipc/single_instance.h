#pragma once
// The single-instance channel. With the environment's useSingleInstance set,
// one copy of the program runs per user and IPC identifier: the first copy
// holds the lock file and serves a local socket (both in a folder only the
// user can enter, ipc_names.h); a later start finds the lock, asks the running
// copy to come to the front, hands it the names of its command line and
// ends. A hand-over that fails in part or in whole is told to the user.
#include <string>
#include <vector>

class TIPCClient;
class TWideStringList;

// How long a later start waits for the running copy's answers in all.
inline constexpr int ipcAnswerTimeoutMs = 10000;

// What the single-instance check found.
enum TInstanceCheck : int {
    icRunOn = 0,          // no other copy runs: this one holds the lock and serves the channel, as far as it could
    icHandedOver,         // another copy runs and took every request
    icHandOverFailed,     // another copy runs and did not take them all (the user was told)
};

// Start-up, before the log is opened. Unless the result is icRunOn, another
// copy runs and start-up must end.
TInstanceCheck checkSingleInstance(const TWideStringList& files);

// Asks the running copy to come to the front, then to open each name, in
// order. shown tells whether it confirmed the first; notOpened gets every
// name it did not confirm. False when the client is missing or not connected
// or a name could not be sent (the names after it are not sent).
bool sendToRunningInstance(TIPCClient* client, const TWideStringList& files, bool& shown,
                           TWideStringList& notOpened);

// What the user is told after a hand-over; empty when all went well.
std::string handOverReport(bool connected, const std::string& reason, bool shown,
                           const TWideStringList& notOpened);

// The GUI thread, once start-up is complete, on idle: the requests that have
// arrived are answered and carried out.
void serveInstanceRequests();

// Shutdown: the lock is released and its file removed, then the server goes;
// later starts no longer find a running copy.
void releaseSingleInstance();

// The log is open: what the check could not set up is written to it.
void logSingleInstanceNotes();
