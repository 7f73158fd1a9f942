#pragma once
// Where the shipped templates stand in the part bin of a first start, in
// cells of its grid: the templates group among the library's groups
// (search, favourites, history, current model, categories, basic bricks,
// plates, technic, tools and templates), and in it, after the cell that
// leads back up, the cable, the spring, then the hose.
namespace vornik::test {

constexpr int upColumn = 0;
constexpr int upRow = 0;
constexpr int templatesColumn = 1;
constexpr int templatesRow = 4;
constexpr int springColumn = 0;
constexpr int springRow = 1;
constexpr int hoseColumn = 1;
constexpr int hoseRow = 1;

}  // namespace vornik::test
