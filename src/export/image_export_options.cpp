#include "export/image_export_options.h"

#include "base/ini_key_list.h"

namespace {

bool checkSize(int& size, int def)
{
    if (size >= 1 && size <= TImageExportOptions::maxSize) return true;
    size = def;
    return false;
}

}  // namespace

bool TImageExportOptions::checkValues()
{
    const bool widthFine = checkSize(width, defaultWidth);
    const bool heightFine = checkSize(height, defaultHeight);
    return widthFine && heightFine;
}

void TImageExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    keys.intIO(load, TWideString("width"), width, defaultWidth);
    keys.intIO(load, TWideString("height"), height, defaultHeight);
}
