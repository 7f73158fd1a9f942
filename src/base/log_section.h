#pragma once
// A scoped log section, normally a local object of the function whose work it
// brackets: it writes "Starting" when it starts, prefixes its name to every line
// written through it, and closes with "done." or, when it tracks success,
// "done (succes)." / "done (failed).".
#include <cstdint>
#include <memory>
#include <string>

#include "base/log_context.h"

class TWideStringList;

class TLogSection : public TLogContext {
public:
    // End kinds: what the destructor writes.
    static constexpr int endDone = 0;     // "done."
    static constexpr int endSuccess = 1;  // "done (succes)." or "done (failed)."
    // Any other end kind writes no closing line.

    // Starts a section named by the formatted text (at most 1023 bytes). While
    // the logger is disabled the section stays nameless and writes nothing.
    TLogSection(int level, int endKind, const char* format, ...) __attribute__((format(printf, 4, 5)));
    // A nameless section; the owner calls start.
    TLogSection(int level, int endKind);
    // Writes the closing line when the level setting admits the section's level.
    ~TLogSection() override;
    TLogSection(const TLogSection&) = delete;
    TLogSection& operator=(const TLogSection&) = delete;

    // "%05i | time | level | name | text". An error line clears `success` unless
    // `ignoreNextError` was set, which it clears instead.
    void write(int level, const char* text) override;

    // (Re)starts the section under the name: success is reset, saved names are
    // dropped and "Starting" is written when the setting admits the level. With
    // takeLock the section locks logMutex itself; without it the caller holds it.
    void start(const std::string& newName, bool takeLock);

    // Saves the current name and extends it by " | " and the text.
    void pushName(const std::string& text);
    // Restores the most recently saved name; nothing when none is saved.
    void popName();

    int32_t level;                            // of "Starting" and the closing line
    int32_t worstLevel;                       // lowest level written since the start
    int32_t endKind;
    std::unique_ptr<TWideStringList> nameStack;  // saved names, made on first push
    std::string name;                         // UTF-8, printed in every line
    bool success = true;                      // no error line since the start
    bool ignoreNextError = false;             // the next error line leaves success alone
};
