#pragma once
// A model document loaded from text, as a benchmark writes its fixture: the
// text goes through a file in the temporary folder, removed once read, and
// every sub-file resolves its references.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/wide_string.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

namespace vornik::bench {

inline std::unique_ptr<TLDFile> loadTextModel(const std::string& text, const std::string& fileName)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / fileName;
    std::ofstream(path, std::ios::binary) << text;
    auto file = std::make_unique<TLDFile>(TWideString(path.string(), true), TWideString(), lkNormal, skModel, false);
    file->load();
    file->finishLoad();
    std::filesystem::remove(path);
    for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
    return file;
}

}  // namespace vornik::bench
