#include "export/scene_export_options.h"

#include <cmath>

#include "base/ini_key_list.h"

bool TSceneExportOptions::checkValues()
{
    if (std::isfinite(scale) && scale > 0.0) return true;
    scale = defaultScale;
    return false;
}

void TSceneExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    keys.doubleIO(load, TWideString("scale"), scale, defaultScale, scaleDecimals, true, true);
}
