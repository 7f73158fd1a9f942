// The save order of open files: every file after the files of the list it
// references, the rest of the list left in its order, cycles kept whole.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/grow_array.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/memory_document.h"
#include "ldraw/lines/ld_line.h"
#include "render/file_dependency_order.h"

namespace {

using TNames = std::vector<std::string>;

// Files by name with the names each references, the order they are listed in,
// and the order they must be saved in.
struct TOrderCase {
    const char* name;
    std::map<std::string, TNames> references;
    TNames listed;
    TNames saved;
};

const TOrderCase orderCases[] = {
    {"model before its part", {{"model", {"part"}}, {"part", {}}}, {"model", "part"}, {"part", "model"}},
    {"part already first", {{"model", {"part"}}, {"part", {}}}, {"part", "model"}, {"part", "model"}},
    {"chain", {{"A", {"C"}}, {"B", {}}, {"C", {"B"}}}, {"A", "B", "C"}, {"B", "C", "A"}},
    // One pass that moves each file's references in front of it once saves C
    // before D here.
    {"reference moved by another file's turn",
     {{"A", {"B", "C"}}, {"B", {"C"}}, {"C", {"D"}}, {"D", {}}},
     {"A", "C", "D", "B"},
     {"D", "C", "B", "A"}},
    {"mutual references keep their order", {{"X", {"Y"}}, {"Y", {"X"}}}, {"X", "Y"}, {"X", "Y"}},
    {"cycle waits for what it needs, bystander stays",
     {{"A", {"B"}}, {"B", {"C", "E"}}, {"C", {"A"}}, {"D", {}}, {"E", {}}},
     {"A", "B", "C", "D", "E"},
     {"D", "E", "A", "B", "C"}},
    {"no references among them", {{"A", {}}, {"B", {}}, {"C", {}}}, {"C", "A", "B"}, {"C", "A", "B"}},
    {"reference outside the list ignored", {{"A", {"Z"}}, {"B", {}}, {"Z", {}}}, {"A", "B"}, {"A", "B"}},
    {"repeated reference counts once", {{"A", {"B", "B"}}, {"B", {}}}, {"A", "B"}, {"B", "A"}},
};

// A type 1 line of colour 16 at the origin without rotation.
std::string refTo(const std::string& name) { return "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + name + ".ldr"; }

// One single-model document per name; each reference line points at the main
// sub-file of the named document.
std::map<std::string, std::unique_ptr<TLDFile>> buildFiles(const std::map<std::string, TNames>& references)
{
    std::map<std::string, std::unique_ptr<TLDFile>> files;
    for (const auto& [name, used] : references) {
        std::vector<std::string> lines = {"0 " + name};
        for (const std::string& target : used) lines.push_back(refTo(target));
        const std::string path = "/models/" + name + ".ldr";
        files[name] = vornik::test::buildDocument({lines}, path.c_str());
    }
    for (const auto& [name, used] : references) {
        TLDSubFile* subFile = files[name]->subFiles[0];
        for (size_t i = 0; i < used.size(); i++) {
            TLDLine* line = subFile->getLine(static_cast<int>(i) + 1);
            line->setRefSubFile(files[used[i]]->subFiles[0]);
        }
    }
    return files;
}

TEST(FileDependencyOrder, EveryFileAfterTheFilesItReferences)
{
    for (const TOrderCase& order : orderCases) {
        SCOPED_TRACE(order.name);
        auto files = buildFiles(order.references);
        std::map<const TLDFile*, std::string> names;
        TGrowArray<TLDFile*> list;
        for (const auto& [name, file] : files) names[file.get()] = name;
        for (const std::string& name : order.listed) list.add(files[name].get());
        sortFilesByDependency(list);
        TNames saved;
        for (TLDFile* file : list) saved.push_back(names[file]);
        EXPECT_EQ(saved, order.saved);
    }
}

TEST(FileDependencyOrder, InactiveAndUnresolvedReferencesDoNotCount)
{
    auto files = buildFiles({{"model", {"part", "brick"}}, {"part", {}}, {"brick", {}}});
    TLDSubFile* model = files["model"]->subFiles[0];
    model->getLine(1)->state = lsRemoved;        // the reference to "part" was deleted (kept for undo)
    model->getLine(2)->setRefSubFile(nullptr);   // "brick" could not be found
    TGrowArray<TLDFile*> list;
    list.add(files["model"].get());
    list.add(files["part"].get());
    list.add(files["brick"].get());
    sortFilesByDependency(list);
    EXPECT_EQ(list[0], files["model"].get());
    EXPECT_EQ(list[1], files["part"].get());
    EXPECT_EQ(list[2], files["brick"].get());
}

TEST(FileDependencyOrder, EmptyListAndEdgesOutOfRange)
{
    TGrowArray<TLDFile*> empty;
    sortFilesByDependency(empty);
    EXPECT_EQ(empty.count, 0);
    // Positions outside the list and an item needing itself are ignored.
    EXPECT_EQ(orderAfterDependencies({{-1, 7, 0}, {0}}), (std::vector<int>{0, 1}));
}

}  // namespace
