#include "menu/examples_menu.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "app/app_environment.h"
#include "menu/file_menu_item.h"
#include "menu/menu_vocabulary.h"

TExamplesMenu::TExamplesMenu(TMenuItem* parent) : TSubMenuItem(miFileExample, parent) {}

void TExamplesMenu::build()
{
    clearChildren(0);
    if (!appEnv || appEnv->userFolders[ufExamples].isEmpty()) return;
    const std::filesystem::path folder(appEnv->userFolders[ufExamples].toUTF8());
    std::vector<TWideString> models;
    std::error_code error;
    // A missing folder lists nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file(error) || (extension != ".ldr" && extension != ".mpd")) continue;
        models.emplace_back(entry.path().string(), true);
    }
    std::sort(models.begin(), models.end(),
              [](const TWideString& a, const TWideString& b) { return a.compareNatural(b) < 0; });
    for (const TWideString& model : models) {
        std::filesystem::path script(model.toUTF8());
        script.replace_extension(".lua");
        const bool scripted = std::filesystem::is_regular_file(script, error);
        addChild(std::make_unique<TFileMenuItem>(model, scripted, this));
    }
}
