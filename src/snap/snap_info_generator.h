#pragma once
// TSnapInfoGenerator: snap information for the official parts, built from what
// they are made of. A part's lines are followed down through its sub-parts
// with the accumulated placement to the library's primitives; each recognised
// primitive (studs, stud tubes, axles and axle holes, pins and pin holes,
// clips; a cylinder of a bar's radius is a bar) stands for snap shapes at its
// placement, and a part gets female positions where its underside is open to
// a stud. Each file's shapes are worked out once, in its own frame, and kept
// for every part that refers to it; any number of threads ask at once.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "snap/snap_info_generator_extent.h"
#include "snap/snap_info_generator_primitives.h"
#include "snap/snap_info_generator_underside.h"

class TSnapLibrarySource;

class TSnapInfoGenerator {
public:
    explicit TSnapInfoGenerator(const TSnapLibrarySource& source);

    // The snap shapes of the official part (its lower-case file name in
    // "parts/", "3001.dat"), in the part's frame; empty when it has none.
    std::vector<TGenShape> partShapes(const std::string& partName);
    // The part's shadow file: a short header, then one snap meta line per
    // shape, lines ended by CR LF; empty when the part has no shapes.
    std::string shadowText(const std::string& partName);
    // The shadow file text of shapes (the header names the description).
    static std::string shadowTextOf(const std::vector<TGenShape>& shapes, const std::string& description);
    // The snap meta line of one shape, as the meta classes write it.
    static std::string metaLineText(const TGenShape& shape);

private:
    // What one file holds, in its own frame.
    struct TFileShapes {
        std::vector<TGenShape> shapes;
        TGenExtent extent{false};      // of its geometry
        // Its edges and faces outside the recognised primitives and other
        // parts that a referencing part's underside may hold: a primitive's
        // in the faces of its extent, a sub-part's every one square to an
        // axis; none for a part's own file, which keeps where its underside
        // is open instead.
        std::vector<TSpaceEdge> boundEdges;
        std::vector<TSpaceFace> boundFaces;
        TUndersideCells underside;
        std::string description;       // the text of its first line
    };
    using TShared = std::shared_ptr<const TFileShapes>;

    // The file at the library path, worked out on the first ask; null when
    // the library has no such file. depth guards against reference loops.
    TShared fileShapes(const std::string& path, int depth);
    TShared buildFileShapes(const std::string& path, int depth);
    // The file a reference name leads to: in parts/ first, then in p/; null
    // when neither holds it. otherPart tells a file directly in parts/.
    TShared referencedShapes(const std::string& name, int depth, bool& otherPart);
    // The female positions under the studs on top of a brick or plate, and
    // in the open stud grid cells of any part's underside.
    static void addUndersides(const TFileShapes& part, std::vector<TGenShape>& shapes);
    // Where the part's underside is open, from the edges and faces of every
    // level of its own file.
    static void findUnderside(TFileShapes& part, const std::vector<TSpaceEdge>& edges,
                              const std::vector<TSpaceFace>& faces);

    const TSnapLibrarySource& source;
    std::mutex cacheMutex;  // guards cache
    std::unordered_map<std::string, TShared> cache;
};
