// How a running sensor's results differ from one to the next, drawn from a seed.
#include "support/emulator/resultvariation.h"

namespace kavrin::emulator {

namespace {

// What a draw is for: each quantity draws its own bits, so that adding one leaves the others as they were.
enum Quantity { FailingResult = 1, FailingTool, Score, Count, Area, ShiftX, ShiftY, Timing };

// A 64-bit mix (splitmix64's finaliser): the same bits on every platform and standard library.
quint64 mixed(quint64 x)
{
    // Adding the constant first keeps an input of 0 from coming out as 0; the unsigned sums and
    // products are meant to wrap.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

quint64 bitsOf(quint32 seed, int n, int what, int index)
{
    // The casts keep a negative index, such as the -1 that next() passes, out of the upper 32
    // bits, which hold what.
    return mixed(mixed(mixed(seed) ^ quint64(quint32(n))) ^ (quint64(quint32(what)) << 32 | quint32(index)));
}

} // namespace

int ResultVariation::Draw::uniform(int what, int index, int low, int high) const
{
    // Both ends can be drawn: 72 to 99 takes bits % 28, which adds 0 to 27 to low. An empty range
    // leaves here, before the remainder could divide by zero.
    if (high <= low)
        return low;
    return low + int(bitsOf(m_seed, number, what, index) % quint64(high - low + 1));
}

bool ResultVariation::Draw::toolFails(int index, int toolCount) const
{
    if (!varying)
        return number % 4 == 0 && index == 0;
    // Both draws use index 0, so every tool of a result sees the same two answers and at most one
    // of them fails.
    return uniform(FailingResult, 0, 0, 3) == 0 && uniform(FailingTool, 0, 0, qMax(1, toolCount) - 1) == index;
}

bool ResultVariation::Draw::projectNg(int toolCount) const
{
    for (int i = 0; i < toolCount; ++i) {
        if (toolFails(i, toolCount))
            return true;
    }
    // Reached when no tool failed: it keeps constant results 0, 4, 8 and so on NG even without
    // tools.
    return !varying && number % 4 == 0;
}

int ResultVariation::Draw::toolAlgorithmMs(int index) const
{
    if (!varying || index >= m_toolAlgorithmMs.size())
        return 3 + index;
    return m_toolAlgorithmMs.at(index);
}

int ResultVariation::Draw::score(int index, bool ok) const
{
    if (!varying)
        return ok ? 90 - number % 7 : 35;
    return ok ? uniform(Score, index, 72, 99) : uniform(Score, index, 18, 55);
}

int ResultVariation::Draw::count(int index, int low, int high, int fixed) const
{
    return varying ? uniform(Count, index, low, high) : fixed;
}

int ResultVariation::Draw::relativeAreaPerMille(int index) const
{
    return varying ? uniform(Area, index, 850, 1150) : 1000;
}

QPoint ResultVariation::Draw::shift(int index, int item) const
{
    if (!varying)
        return QPoint();
    // Each tool gets 64 draws of its own, so item has to stay below 64 or it shares one with the
    // next tool.
    const int which = index * 64 + item;
    return QPoint(uniform(ShiftX, which, -3, 3), uniform(ShiftY, which, -3, 3));
}

void ResultVariation::Walk::step(quint64 bits)
{
    const int by = 1 + int(bits & 1);
    int moved = (bits & 2) ? value + by : value - by;
    if (moved > high)
        moved = value - by;
    if (moved < low)
        moved = value + by;
    // A range narrower than the step needs this clamp: from 2 within 1 to 2, a step of 2 up tries
    // 4, then 0, then 4 again, and ends at 2.
    value = qBound(low, moved, high);
}

void ResultVariation::reseed(quint32 seed)
{
    m_seed = seed;
    m_algorithm = { 8, 6, 14 };
    m_capture = { 3, 2, 6 };
    m_spare = { 1, 1, 2 };
    m_tools.clear();
}

ResultVariation::Draw ResultVariation::next(int n, int toolCount)
{
    Draw draw;
    draw.number = n;
    draw.varying = m_varying;
    draw.m_seed = m_seed;
    if (!m_varying) {
        draw.timings = { 12, 8, 3 };
        return draw;
    }
    // The negative indices keep the project's walks apart from the tools' walks, which use 0
    // upwards.
    m_algorithm.step(bitsOf(m_seed, n, Timing, -1));
    m_capture.step(bitsOf(m_seed, n, Timing, -2));
    m_spare.step(bitsOf(m_seed, n, Timing, -3));
    draw.timings = { m_algorithm.value + m_capture.value + m_spare.value, m_algorithm.value, m_capture.value };
    while (m_tools.size() < toolCount) {
        const int base = 3 + m_tools.size();
        m_tools.append(Walk { base, base - 1, base + 3 });
    }
    for (int i = 0; i < toolCount; ++i) {
        m_tools[i].step(bitsOf(m_seed, n, Timing, i));
        draw.m_toolAlgorithmMs.append(m_tools.at(i).value);
    }
    return draw;
}

} // namespace kavrin::emulator
