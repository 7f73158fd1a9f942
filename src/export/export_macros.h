#pragma once
// The placeholders of an export's destination folder and base name:
// "%fileDir%" (the exported document's folder, without its last "/") and
// "%fileBaseName%" (its file name without folder and extension).
#include "base/wide_string.h"

class TLDSubFile;

extern const char* const fileDirMacro;
extern const char* const fileBaseNameMacro;

// The text with both placeholders replaced for the document's full file name.
TWideString expandExportMacros(const TWideString& text, const TWideString& documentPath);
// The same for the document that holds the sub-file.
TWideString expandExportMacros(const TWideString& text, const TLDSubFile* subFile);
// "%fileDir%/%fileBaseName%" followed by the exporter's suffix and "/".
TWideString makeExportSubDir(const char* suffix);
