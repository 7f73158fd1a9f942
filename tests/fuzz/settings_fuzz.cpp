// libFuzzer target for the settings reader: the input is a settings file.
// Every value of every key group is read the way the program's records read
// their keys (numbers, vectors, matrices, rectangles, lengths, lists, names)
// and as the bracketed "[key=value]" text of the program's own meta lines.
//
// Besides the sanitizers' findings the target stops where written text does
// not settle (versions aside): a value read and written may change once (a
// number rounded to its decimals), but reading what was written and writing
// it again must give the same text; the same holds for the bracketed text and
// for the whole file saved, loaded and saved again.
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/grow_array.h"
#include "base/ini_file.h"
#include "base/ini_group.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/length.h"
#include "base/matrix.h"
#include "base/rect.h"
#include "base/vec3d.h"
#include "base/vec4f.h"
#include "fuzz_support.h"

namespace {

constexpr size_t maxInputSize = 8192;
// Keys beyond these are read like the ones before; they only slow the search.
constexpr int maxKeysChecked = 32;
constexpr int decimals = 3;
const char* const loaderName = "settings reader";
const char* const enumNames[] = {"none", "some", "all"};
constexpr int enumNameCount = 3;
// The key every typed value is stored under.
const TWideString k("k");

// The key's text read into a variable and written back twice by io(list,
// load); the two written texts must be equal.
template <class IO>
void checkTyped(const TWideString& text, IO io)
{
    TIniKeyList list;
    list.setValue(k, text);
    io(list, true);
    io(list, false);
    const TWideString first = list.getValue(k, TWideString());
    io(list, true);
    io(list, false);
    const TWideString second = list.getValue(k, TWideString());
    if (!(first == second)) fuzzing::fail(loaderName, "typed value does not settle", first.toUTF8(), second.toUTF8());
}

void checkValue(const TWideString& text)
{
    checkTyped(text, [v = false](TIniKeyList& l, bool load) mutable { l.boolIO(load, k, v, false); });
    checkTyped(text, [v = 0](TIniKeyList& l, bool load) mutable { l.intIO(load, k, v, 0); });
    checkTyped(text, [v = 0u](TIniKeyList& l, bool load) mutable { l.uintIO(load, k, v, 0, true, 6); });
    checkTyped(text, [v = int64_t{0}](TIniKeyList& l, bool load) mutable { l.int64IO(load, k, v, 0); });
    checkTyped(text, [v = uint64_t{0}](TIniKeyList& l, bool load) mutable { l.uint64IO(load, k, v, 0); });
    checkTyped(text, [v = 0.0](TIniKeyList& l, bool load) mutable { l.doubleIO(load, k, v, 0, decimals, true, true); });
    checkTyped(text, [v = 0.0f](TIniKeyList& l, bool load) mutable { l.floatIO(load, k, v, 0, decimals, true, false); });
    checkTyped(text, [v = TLength()](TIniKeyList& l, bool load) mutable {
        l.lengthIO(load, k, v, TLength(), decimals, true, true);
    });
    checkTyped(text, [v = TRect()](TIniKeyList& l, bool load) mutable { l.rectIO(load, k, v, nullptr); });
    checkTyped(text, [v = 0](TIniKeyList& l, bool load) mutable { l.enumIO(load, k, v, enumNames, enumNameCount, 0); });
    checkTyped(text, [v = TVec3d()](TIniKeyList& l, bool load) mutable {
        l.vec3dIO(load, k, v, nullptr, decimals, true, true);
    });
    checkTyped(text, [v = TVec4f()](TIniKeyList& l, bool load) mutable {
        l.vec4fIO(load, k, v, nullptr, true, decimals, true, true);
    });
    checkTyped(text, [v = TMatrix()](TIniKeyList& l, bool load) mutable {
        l.matrixIO(load, k, v, nullptr, false, decimals, true, true);
    });
    checkTyped(text, [v = TMatrix()](TIniKeyList& l, bool load) mutable {
        l.oriIO(load, k, v, nullptr, decimals, true, true);
    });
    checkTyped(text, [v = TMatrix()](TIniKeyList& l, bool load) mutable {
        l.posIO(load, k, v, nullptr, decimals, true, true);
    });
    checkTyped(text, [v = TGrowArray<int>()](TIniKeyList& l, bool load) mutable { l.intListIO(load, k, v, ","); });

    // A version is read only: "1.10" reads as 1.1 by design (graphics driver
    // versions), so what it writes need not read back the same.
    TIniKeyList version;
    version.setValue(k, text);
    int major = 0;
    int minor = 0;
    version.versionIO(true, k, major, minor, 1, 0);
    version.versionIO(false, k, major, minor, 1, 0);

    // The value as the parameter text of a meta line.
    TIniKeyList params;
    params.setText(text);
    const TWideString first = params.getText();
    TIniKeyList again;
    again.setText(first);
    const TWideString second = again.getText();
    if (!(first == second)) fuzzing::fail(loaderName, "bracketed text does not settle", first.toUTF8(), second.toUTF8());
}

std::string savedText(const TIniFile& file, const std::filesystem::path& path)
{
    if (!file.saveToFile(fuzzing::widePath(path))) fuzzing::fail(loaderName, "a settings file could not be written");
    return fuzzing::readBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputSize) return 0;
    fuzzing::openQuietLog();
    const std::filesystem::path input = fuzzing::scratchDir() / "input.ini";
    const std::filesystem::path saved = fuzzing::scratchDir() / "saved.ini";
    fuzzing::writeBytes(input, data, size);

    TIniFile file;
    if (!file.loadFromFile(fuzzing::widePath(input))) fuzzing::fail(loaderName, "a file on disk did not load");
    int checked = 0;
    for (int g = 0; g < file.count(); g++) {
        const TIniKeyGroup* group = file.getKeyGroupAt(g);
        for (int i = 0; group && i < group->keys.count() && checked < maxKeysChecked; i++, checked++) {
            checkValue(group->keys.values[i]);
        }
    }

    const std::string first = savedText(file, saved);
    TIniFile again;
    if (!again.loadFromFile(fuzzing::widePath(saved))) fuzzing::fail(loaderName, "the saved file did not load");
    const std::string second = savedText(again, saved);
    if (first != second) fuzzing::fail(loaderName, "saved file does not settle", first, second);
    return 0;
}
