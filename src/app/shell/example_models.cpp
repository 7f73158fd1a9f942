/*
 * Scans the examples folder anew on each call, keeps the regular files with a model extension and
 * sorts their paths; without an environment or a folder name the list is empty.
 */
#include "app/shell/example_models.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/shell/app_environment.h"

std::vector<TWideString> exampleModels()
{
    std::vector<TWideString> models;
    if (!appEnv || appEnv->userFolders[ufExamples].isEmpty()) return models;
    const std::filesystem::path folder(appEnv->userFolders[ufExamples].toUTF8());
    std::error_code error;
    // A missing folder lists nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The extension includes its dot and is compared case-sensitively: "car.mpd" is listed,
        // "car.MPD" is not.
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file(error) || (extension != ".ldr" && extension != ".mpd")) continue;
        models.emplace_back(entry.path().string(), true);
    }
    std::sort(models.begin(), models.end(),
              [](const TWideString& a, const TWideString& b) { return a.compareNatural(b) < 0; });
    return models;
}
