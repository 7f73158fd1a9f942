#pragma once
// Documents put together in memory, without files on disk: each block of texts
// becomes one sub-file of a loaded document. Shared by the tests of the
// document model, its line queries and its editing interface.
#include <memory>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace vornik::test {

using TBlocks = std::vector<std::vector<std::string>>;

// A loaded document: with more than one block an MPD document whose blocks are
// opened by their first line when that is a "0 FILE" line.
inline std::unique_ptr<TLDFile> buildDocument(const TBlocks& blocks, const char* path = "/models/doc.mpd")
{
    auto file = std::make_unique<TLDFile>(TWideString(path), TWideString(), lkNormal, skModel, false);
    file->finishLoad();
    file->isMPD = blocks.size() > 1;
    for (size_t b = 0; b < blocks.size(); b++) {
        if (b > 0) file->addSubFile(TWideString());
        std::vector<TWideString> texts;
        for (const std::string& text : blocks[b]) texts.emplace_back(text, true);
        file->loadLines(texts.data(), static_cast<int>(texts.size()), nullptr);
        TLDSubFile* subFile = file->subFiles[static_cast<int>(b)];
        TLDLine* first = subFile->getLine(0);
        if (first && first->getMetaId() == miFile) subFile->fileLine = first;
        subFile->updatePathDepsCore();
    }
    file->mainChanged = false;
    return file;
}

// The lines of a sub-file as text, in slice order.
inline std::vector<std::string> textsOf(TLDSubFile* subFile)
{
    std::vector<std::string> out;
    for (int i = 0; i < subFile->lineCount; i++) {
        TWideString text;
        subFile->getLine(i)->getLineText(text, true, false);
        out.push_back(text.toUTF8());
    }
    return out;
}

}  // namespace vornik::test
