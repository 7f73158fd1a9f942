#include "library/copy_paste_option.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr int answerCount = 4;

}  // namespace

void TCopyPasteOption::keyIO(TIniKeyList& keys, const TWideString& keyName, bool load)
{
    TWideString text;
    if (load) {
        text = keys.getValue(keyName, TWideString());
        valueIO(text, true);
    } else {
        valueIO(text, false);
        keys.setValue(keyName, text);
    }
}

void TCopyPasteOption::valueIO(TWideString& text, bool load)
{
    TIniKeyList value;
    if (load) {
        value.setText(text);
        const TWideString name = value.getValue(TWideString("value"), TWideString());
        mode = name.indexIn(copyPasteAnswerNames, answerCount, mode, false);
    } else {
        const bool known = mode >= 0 && mode < answerCount;
        value.setValue(TWideString("value"), TWideString(known ? copyPasteAnswerNames[mode] : ""));
        text = value.getText();
    }
}

