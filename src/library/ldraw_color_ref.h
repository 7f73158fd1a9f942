#pragma once
// TLDrawColorRef: the {code, record} colour reference that lines and settings carry.
class TLDrawColor;

class TLDrawColorRef {
public:
    int code = 16;                  // the colour number as written, 16 and 24 included
    TLDrawColor* color = nullptr;   // null for 16 and 24, which inherit their colour

    TLDrawColorRef() = default;
    explicit TLDrawColorRef(int code) : code(code) {}

    // Sets color from code: null for 16 and 24, otherwise the library manager's
    // record for the code, created from the code when the library defines none.
    // Without a library manager the reference stays unresolved (null).
    void resolve();
};
