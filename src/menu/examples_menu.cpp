/*
 * Fills a submenu with one row per example model and greys it when there are none, adding the
 * reason to the hint.
 */
#include "menu/examples_menu.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/shell/action.h"
#include "app/shell/example_models.h"
#include "menu/file_menu_item.h"
#include "menu/menu_vocabulary.h"

TExamplesMenu::TExamplesMenu(TMenuItem* parent) : TSubMenuItem(miFileExample, parent) {}

void TExamplesMenu::build()
{
    clearChildren(0);
    std::error_code error;
    for (const TWideString& model : exampleModels()) {
        std::filesystem::path script(model.toUTF8());
        script.replace_extension(".lua");
        // For "car.ldr" this looks for "car.lua"; with the error code, a failing test marks the
        // row as unscripted instead of throwing.
        const bool scripted = std::filesystem::is_regular_file(script, error);
        addChild(std::make_unique<TFileMenuItem>(model, scripted, this));
    }
}

bool TExamplesMenu::isEnabled() { return listsModels(); }

TWideString TExamplesMenu::getHint() const
{
    TWideString hint = TSubMenuItem::getHint();
    if (!listsModels()) appendNotAvailable(hint);
    return hint;
}

// Before the first build there are no rows to count, so the model list itself is asked.
bool TExamplesMenu::listsModels() const { return dirty ? !exampleModels().empty() : childCount() > 0; }
