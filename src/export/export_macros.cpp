/*
 * Fills the placeholders of an export path from the document's file name, and builds default
 * folders that still contain them.
 */
#include "export/export_macros.h"

#include "base/path_utils.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

const char* const fileDirMacro = "%fileDir%";
const char* const fileBaseNameMacro = "%fileBaseName%";

TWideString expandExportMacros(const TWideString& text, const TWideString& documentPath)
{
    TWideString expanded = text;
    expanded.replace(TWideString(fileDirMacro), extractFileDir(documentPath, false));
    expanded.replace(TWideString(fileBaseNameMacro), extractFileBaseName(documentPath));
    return expanded;
}

TWideString expandExportMacros(const TWideString& text, const TLDSubFile* subFile)
{
    // Without a document the placeholders are still replaced, from an empty path, so neither stays
    // in the result.
    if (!subFile || !subFile->file) return expandExportMacros(text, TWideString());
    return expandExportMacros(text, subFile->file->folder + subFile->file->fileName);
}

TWideString makeExportSubDir(const char* suffix)
{
    // The suffix "-x" gives "%fileDir%/%fileBaseName%-x/", to be expanded later.
    return TWideString(fileDirMacro) + TWideString("/") + TWideString(fileBaseNameMacro) + TWideString(suffix) +
           TWideString("/");
}
