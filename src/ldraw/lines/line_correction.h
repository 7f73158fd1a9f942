#pragma once
// The kinds of correction that loading makes to a file, most of them to a
// line that parsing can still use. A file counts its corrections per kind
// while it loads, so that the user learns what was corrected and how often
// before the file is taken for changed.

enum TLineCorrection : int {
    lcSeparators = 0,   // a reference's file name with "/" separators
    lcRefName = 1,      // a reference name spelled unlike the file it names
    lcColour24 = 2,     // colour 24 on a line, taken as 16
    lcMatrix = 3,       // a matrix that could not be used as read
    lcGeometry = 4,     // a quad or conditional line with shared points
    lcMetaForm = 5,     // a meta line in an outdated or malformed form
    lcMetaValue = 6,    // a meta line's value out of its range
    lcFileLine = 7,     // content of an MPD document in front of its first FILE line
    lcGroupIds = 8,     // group ids of a sub-file packed
    lcGroupMeta = 9,    // a group meta line out of place or without use, dropped
    lcCount = 10
};

// How the user is told of each kind, after the number of lines.
inline constexpr const char* lineCorrectionTexts[lcCount] = {
    "reference file name(s) with wrong separators",
    "reference file name(s) spelled unlike the file they name",
    "line(s) in colour 24, now 16",
    "invalid matrix(es) repaired",
    "quad(s) or conditional line(s) with shared points simplified",
    "meta line(s) in an outdated or malformed form",
    "meta value(s) out of range",
    "FILE line(s) added for content in front of the first one",
    "sub-file(s) with their group ids renumbered",
    "group meta line(s) out of place or without use dropped",
};
