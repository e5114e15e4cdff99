// How a running sensor's results differ from one to the next, drawn from a seed so that a run can be repeated.
//
//     ResultVariation variation;                   // seed 1, varying
//     const ResultVariation::Draw draw = variation.next(n);   // result n, in the order they are pushed
//     draw.timings.algorithm; draw.toolFails(i, tools); draw.score(i, ok); draw.count(i, 1, 4); draw.shift(i);
//
// Varying, as a real sensor's: the timings walk by a millisecond or two from one result to the next (the project's
// and each tool's), scores, counts, areas and the positions of what was found scatter, and about one result in four
// is NG, the failing tool chosen at random. Constant (setConstant), for tests that compare pictures or texts: the
// same timings, counts, areas and positions in every result, the score moving only with the result's number, and
// every fourth result NG by its first tool.
#pragma once

#include <QPoint>
#include <QVector>
#include <QtGlobal>

namespace kavrin::emulator {

class ResultVariation
{
public:
    static constexpr quint32 DefaultSeed = 1;

    // A project's times, in ms, as a result reports them.
    struct Timings
    {
        int total = 0;
        int algorithm = 0;
        int capture = 0;
    };

    // What one result drew.
    class Draw
    {
    public:
        int number = 0;
        bool varying = false;
        Timings timings;

        // Whether the tool at index of toolCount finds nothing in this result.
        bool toolFails(int index, int toolCount) const;
        bool projectNg(int toolCount) const;
        // The tool's own time (its algorithm) in this result.
        int toolAlgorithmMs(int index) const;
        // A tool's score: high when it found its target.
        int score(int index, bool ok) const;
        // How many things the tool found, from low to high (constant: fixed).
        int count(int index, int low, int high, int fixed) const;
        // The area found relative to the template's, in per mille (constant: 1000).
        int relativeAreaPerMille(int index) const;
        // How far what the tool found lies from where it was taught, in pixels (constant: none).
        QPoint shift(int index, int item = 0) const;

    private:
        friend class ResultVariation;
        quint32 m_seed = DefaultSeed;
        QVector<int> m_toolAlgorithmMs;
        int uniform(int what, int index, int low, int high) const;
    };

    explicit ResultVariation(quint32 seed = DefaultSeed) { reseed(seed); }

    void setConstant(bool constant) { m_varying = !constant; }
    bool isConstant() const { return !m_varying; }
    quint32 seed() const { return m_seed; }
    // Starts the walks again from their first values.
    void reseed(quint32 seed);

    // The draws of result number n, which follows the one drawn last; toolCount tools take part in it.
    Draw next(int n, int toolCount);

private:
    // A time that moves by 1 or 2 ms each result, turning back at its bounds.
    struct Walk
    {
        int value;
        int low;
        int high;
        void step(quint64 bits);
    };

    quint32 m_seed = DefaultSeed;
    bool m_varying = true;
    Walk m_algorithm { 8, 6, 14 };
    Walk m_capture { 3, 2, 6 };
    Walk m_spare { 1, 1, 2 }; // what the total takes beyond algorithm and capture
    QVector<Walk> m_tools;
};

} // namespace kavrin::emulator
