/*
 * Keeps the export scale a positive finite number and passes it between the dialog, the ini keys
 * and the exporter.
 */
#include "export/scene_export_options.h"

#include <cmath>

#include "base/ini_key_list.h"

bool TSceneExportOptions::checkValues()
{
    if (std::isfinite(scale) && scale > 0.0) return true;
    scale = defaultScale;
    return false;
}

bool TSceneExportOptions::getSceneScale(double& shownScale) const
{
    shownScale = scale;
    return true;
}

bool TSceneExportOptions::takeSceneScale(double newScale)
{
    // checkValues overwrites a bad scale with the default, so the trial runs on a copy: a refused
    // 0 or NaN leaves the current scale as it was.
    TSceneExportOptions checked(*this);
    checked.scale = newScale;
    if (!checked.checkValues()) return false;
    scale = newScale;
    return true;
}

void TSceneExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    keys.doubleIO(load, TWideString("scale"), scale, defaultScale, scaleDecimals, true, true);
}
