#pragma once
// TLDRefAnswers: the sub-files the library found for the reference names of
// one file while it resolves the references of its sub-files after loading.
// A part uses the same primitives again and again, and every question to the
// library takes the lock of the open files, which all workers share; so each
// name is asked once per file. Only names that led to another file are kept:
// the other answers come with log lines, which every line that asks must see,
// and a sub-file of the same document is found by the document's own name
// index.
#include <string>
#include <unordered_map>

#include "base/wide_string.h"

class TLDSubFile;

class TLDRefAnswers {
public:
    struct TAnswer {
        TLDSubFile* subFile;
        TWideString settledName;   // the spelling the resolver settled on
    };
    // The answer kept for the name exactly as written; null when none.
    const TAnswer* find(const TWideString& name) const;
    void keep(const TWideString& name, TLDSubFile* subFile, const TWideString& settledName);

private:
    std::unordered_map<std::wstring, TAnswer> answers;
};
