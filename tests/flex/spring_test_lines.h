#pragma once
// The spring metas the spring tests build their parts of: two points 100
// apart down the LDraw up axis (-Y) and a section of ten windings.
namespace vornik::test {

inline const char* const springStart = "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]";
inline const char* const springEnd = "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]";
inline const char* const springTenWindings = "0 !VORNIK SPRING_SECTION [windingCnt=10] [proportion=1]";

}  // namespace vornik::test
