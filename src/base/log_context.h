#pragma once
// The destination of a log call: the root context for plain lines, a section
// (log_section.h) or a file section (log_file_section.h).

class TLogContext {
public:
    // Writes one complete line of the level (0..3) with the UTF-8 text. The
    // caller holds logMutex and has checked that the logger is enabled.
    virtual void write(int level, const char* text) = 0;
    virtual ~TLogContext() = default;
};
