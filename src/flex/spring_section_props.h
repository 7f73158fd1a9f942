#pragma once
// TSpringSectionProps: the values of a SPRING_SECTION: how many windings the
// stretch of coil has and its share of the spring's free length.
class TSpringSectionProps {
public:
    static constexpr double defaultWindings = 5;
    static constexpr double defaultProportion = 1;

    // A winding count of 0 or less, or a negative share, takes its default.
    void fixValues();

    double windingCnt = defaultWindings;
    double proportion = defaultProportion;
};
