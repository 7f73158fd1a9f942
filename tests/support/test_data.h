#pragma once
// Access to the real LDraw data (parts library and models) for tests.
//
// The folder comes from VORNIK_TEST_DATA. Without it a test that needs the data
// is skipped, except under CI=true, where missing data is a failure.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_THREAD__)
#define VORNIK_TEST_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VORNIK_TEST_UNDER_TSAN 1
#endif
#endif
#ifndef VORNIK_TEST_UNDER_TSAN
#define VORNIK_TEST_UNDER_TSAN 0
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VORNIK_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNIK_TEST_UNDER_ASAN 1
#endif
#endif
#ifndef VORNIK_TEST_UNDER_ASAN
#define VORNIK_TEST_UNDER_ASAN 0
#endif

namespace vornik::test {

// ThreadSanitizer makes a pass over the whole parts library many times slower.
// Its stage looks for races, which the threads meet in a sample as surely as
// in the whole library, so under it the real-data walks take every Nth item
// and the stress sizes shrink; the other builds run them in full.
inline constexpr bool underThreadSanitizer = VORNIK_TEST_UNDER_TSAN;
inline constexpr bool underAddressSanitizer = VORNIK_TEST_UNDER_ASAN;
inline constexpr std::size_t realDataSampleStep = underThreadSanitizer ? 25 : 1;

// The checks of every file of the library (each line read, written and read
// back; each file loaded; each part meshed) are checks of the data: whether
// the parsers and the mesher give the right answer for every file there is.
// The test command runs them whole in a build without sanitizers (the "data"
// programs), where they take a twentieth of the time; under the sanitizers,
// whose task is memory and undefined behaviour in the code those files reach,
// they take every Nth file, which goes through the same parsers and mesher.
inline constexpr std::size_t wholeLibrarySampleStep = underThreadSanitizer ? 25 : underAddressSanitizer ? 20 : 1;

// Keeps every step-th item, the first among them.
template <class T>
void keepRealDataSample(std::vector<T>& items, std::size_t step = realDataSampleStep)
{
    if (step <= 1) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); i += step, kept++) {
        if (kept != i) items[kept] = std::move(items[i]);   // a move onto itself would empty it
    }
    items.resize(kept);
}

// The kinds of line a file's text holds, as the readers tell them apart: a
// geometry line's type (a reference's with "flat" when a row or column of
// its matrix is zero) and its colour when that is the main, the edge or a
// direct colour; a header line's keyword ("0 Name:"); a meta line's words
// written in capitals or starting with '!', in their order ("0 !TEXMAP
// START PLANAR", "0 BFC CW CLIP"); and "0" for a comment.
using TLineKinds = std::set<std::string, std::less<>>;
TLineKinds lineKinds(std::string_view text);

// Keeps every step-th item, and besides them each item whose text holds a
// kind of line (lineKinds) that none kept before it holds: a sample of a
// library that still reaches the parsers of the rare metas (the colour
// configuration, the texture maps) which a plain step would miss.
template <class T, class TextOf>
void keepLineKindSample(std::vector<T>& items, std::size_t step, TextOf textOf)
{
    if (step <= 1) return;
    TLineKinds kept;
    std::vector<T> sample;
    for (std::size_t i = 0; i < items.size(); i++) {
        TLineKinds kinds = lineKinds(textOf(items[i]));
        const bool news = std::any_of(kinds.begin(), kinds.end(), [&](const std::string& kind) { return !kept.contains(kind); });
        if (i % step != 0 && !news) continue;
        kept.merge(kinds);
        sample.push_back(std::move(items[i]));
    }
    items = std::move(sample);
}

// The words of the text between the blanks. The whole-library checks split
// every line of the library: they look at one character at a time, since
// find_first_of searches the set of blanks for each character, which under
// the sanitizers was a tenth of their time.
void splitWords(std::string_view text, std::string_view blanks, std::vector<std::string_view>& words);

// The data folder, or nothing when VORNIK_TEST_DATA is unset or not a folder.
std::optional<std::filesystem::path> testDataDir();

// True when running under continuous integration (CI=true).
bool runningInCI();

// A fresh, empty temporary folder for one test; removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace vornik::test

// Declares `dataDir` (std::filesystem::path) for the rest of the test body, or
// skips the test (fails it under CI) when the real data is not available.
#define VORNIK_REQUIRE_TEST_DATA(dataDir)                                              \
    const auto dataDir##Opt = ::vornik::test::testDataDir();                           \
    if (!dataDir##Opt) {                                                               \
        if (::vornik::test::runningInCI()) {                                           \
            FAIL() << "VORNIK_TEST_DATA is missing under CI";                          \
        }                                                                              \
        GTEST_SKIP() << "VORNIK_TEST_DATA not set; real LDraw data not available";     \
    }                                                                                  \
    const std::filesystem::path dataDir = *dataDir##Opt
