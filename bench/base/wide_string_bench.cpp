// Main-road text costs: cutting the numbers of LDraw reference lines and
// decoding UTF-8 file text.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "support/bench_data.h"

namespace {

std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Type-1 lines of the real models when available, else a fixed set.
std::vector<TWideString> modelReferenceLines()
{
    std::vector<TWideString> lines;
    if (const auto dir = vornik::bench::benchDataDir()) {
        for (const char* name : {"models/10174-1-ImperialAT-ST-UCS-packed.mpd",
                                 "models/7140-1-X-wingFighter-packed.mpd"}) {
            std::ifstream in(*dir / name);
            for (std::string line; std::getline(in, line);) {
                if (line.starts_with("1 ")) lines.emplace_back(line, true);
            }
        }
    }
    if (lines.empty()) {
        for (const char* l : {"1 71 0 8 0 1 0 0 0 1 0 0 0 1 3032.dat",
                              "1 19 10 -16 40 0 0 1 0 1 0 -1 0 0 parts/3701.dat",
                              "1 16 0 -4 0 2 0 0 0 1 0 0 0 2 p/4-4ring3.dat"}) {
            lines.emplace_back(l);
        }
    }
    return lines;
}

// Lines as library primitives write them: fractions and rotations.
std::vector<TWideString> decimalReferenceLines()
{
    return {TWideString("1 16 -12.345678 4.5 -0.25 0.707107 0 -0.707107 0 1 0 0.707107 0 0.707107 p/4-4cyli.dat"),
            TWideString("1 16 0 -24 0 -0.866025 0 0.5 0 1 0 -0.5 0 -0.866025 s/3001s01.dat"),
            TWideString("1 72 123.456 -8.001 1e-3 1,5 0 0 0 -1 0 0 0 1.0000 parts/2419.dat")};
}

// One reference line as the line parser reads it: the type, the colour and
// twelve doubles cut off the front of a copy of the line.
void cutReferenceLines(benchmark::State& state, const std::vector<TWideString>& lines)
{
    TWideString work;
    work.reserveMore(256);
    size_t i = 0;
    for (auto _ : state) {
        work.text.assign(lines[i].text);
        if (++i == lines.size()) i = 0;
        int type;
        unsigned colour;
        double v[12];
        work.cutInt(type);
        work.cutUInt(colour);
        for (double& x : v) work.cutDouble(x);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(colour);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CutReferenceLine_Models(benchmark::State& state) { cutReferenceLines(state, modelReferenceLines()); }
BENCHMARK(BM_CutReferenceLine_Models);

void BM_CutReferenceLine_Decimals(benchmark::State& state) { cutReferenceLines(state, decimalReferenceLines()); }
BENCHMARK(BM_CutReferenceLine_Decimals);

// The same numbers read in place, without copying or erasing the line.
void BM_ReadReferenceLine_Models(benchmark::State& state)
{
    const std::vector<TWideString> lines = modelReferenceLines();
    size_t i = 0;
    for (auto _ : state) {
        const TWideString& line = lines[i];
        if (++i == lines.size()) i = 0;
        int pos = 0;
        unsigned type;
        unsigned colour;
        double v[12];
        line.readUInt(pos, type);
        line.readUInt(pos, colour);
        for (double& x : v) line.readDouble(pos, x);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(colour);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadReferenceLine_Models);

// About 8 MB of text.
std::string repeatToSize(const std::string& piece)
{
    std::string text;
    while (text.size() < 8u << 20) text += piece;
    return text;
}

std::string modelText()
{
    std::string piece;
    if (const auto dir = vornik::bench::benchDataDir()) {
        piece = readFile(*dir / "models/10174-1-ImperialAT-ST-UCS-packed.mpd");
    }
    if (piece.empty()) piece = "1 71 0 8 0 1 0 0 0 1 0 0 0 1 3032.dat\r\n0 // comment\r\n";
    return repeatToSize(piece);
}

std::string mixedText()
{
    // Latin accents, Cyrillic, CJK and emoji between ASCII, as author names
    // and comments bring them in.
    return repeatToSize(
        "0 Author: J\xC3\xB6rg M\xC3\xBCller, \xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 "
        "\xE5\xB1\xB1\xE7\x94\xB0 \xF0\x9F\x98\x80\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n");
}

void decodeText(benchmark::State& state, const std::string& text)
{
    TWideString s;
    for (auto _ : state) {
        s.decodeUTF8(text);
        benchmark::DoNotOptimize(s.text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_DecodeUtf8_Model(benchmark::State& state) { decodeText(state, modelText()); }
BENCHMARK(BM_DecodeUtf8_Model)->Unit(benchmark::kMillisecond);

void BM_DecodeUtf8_Mixed(benchmark::State& state) { decodeText(state, mixedText()); }
BENCHMARK(BM_DecodeUtf8_Mixed)->Unit(benchmark::kMillisecond);

void BM_EncodeUtf8_Mixed(benchmark::State& state)
{
    const TWideString s(mixedText(), true);
    const auto bytes = static_cast<int64_t>(s.toUTF8().size());
    for (auto _ : state) {
        std::string out = s.toUTF8();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_EncodeUtf8_Mixed)->Unit(benchmark::kMillisecond);

}  // namespace
