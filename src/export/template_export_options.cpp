/*
 * Reads and writes the settings the scene exports share, sets their defaults and corrects values
 * out of range. Base class keys and defaults are handled before the own ones.
 */
#include "export/template_export_options.h"

#include <cmath>

#include "base/ini_key_list.h"

void TTemplateExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    TExportOptions::keysIO(keys, load);
    keys.strIO(load, TWideString("templateName"), templateName, templateName);
    keys.boolIO(load, TWideString("doSeams"), doSeams, doSeams);
    keys.doubleIO(load, TWideString("seamSize"), seamSize, seamSize, seamSizeDecimals, true, true);
    keys.doubleIO(load, TWideString("scale"), scale, scale, scaleDecimals, true, true);
}

void TTemplateExportOptions::checkOwnFields()
{
    if (seamSize < 0.0) seamSize = 0.0;
    // NaN and infinity both pass the test for zero or less, so finiteness needs its own check.
    if (!std::isfinite(scale) || scale <= 0.0) scale = defaultScale;
}

void TTemplateExportOptions::setDefaults()
{
    TExportOptions::setDefaults();
    templateName = TWideString("default");
    doSeams = true;
    seamSize = defaultSeamSize;
    scale = defaultScale;
}
