#pragma once
// A document of sub-models nested as deep as asked: sub-model i places
// sub-model i + 1 a brick's height up, the last one places a brick.
#include <ostream>

namespace vornik::test {

inline void writeDeepChain(std::ostream& out, int depth)
{
    for (int i = 0; i < depth; i++) {
        out << "0 FILE sub" << i << ".ldr\n0 Level " << i << "\n0 Name: sub" << i << ".ldr\n";
        if (i + 1 < depth) {
            out << "1 16 0 -24 0 1 0 0 0 1 0 0 0 1 sub" << i + 1 << ".ldr\n";
        } else {
            out << "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
        }
    }
}

}  // namespace vornik::test
