/*
 * Records a template name for the next start; the running template stays as it is. The current
 * mark follows the recorded name, not the running one.
 */
#include "menu/gui_template_menu_item.h"

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/text_helpers.h"

TWideString TGuiTemplateMenuItem::getCaption() const { return name; }

TWideString TGuiTemplateMenuItem::getHint() const
{
    return TWideString(strFormat("Use the \"%s\" template the next time Vornik starts.", name.toUTF8().c_str()), true);
}

bool TGuiTemplateMenuItem::isCurrent() { return appEnv && appEnv->nextGuiTemplateName == name; }

bool TGuiTemplateMenuItem::apply()
{
    if (!appEnv || !appEnv->setNextGuiTemplate(name)) return false;
    // Choosing the template already in use needs no restart, so no message is shown.
    if (!(name == appEnv->guiTemplateName) && envMan) {
        const std::string text =
            strFormat("The \"%s\" template will be used the next time you start Vornik.", name.toUTF8().c_str());
        envMan->runMessage(TWideString(text, true));
    }
    return true;
}
