// Measure index keys of output items and the names of a state's combine conditions.
#pragma once

#include <string>
#include <vector>

namespace dravel::om {

// The device in both places is always the local one ("00000000"), whatever addresses are given:
// stored configurations compare these keys as text.
std::string makeMeasureIndex(const std::string &device1, const std::string &toolUuid1, const std::string &device2,
                             const std::string &toolUuid2);
std::string makeMeasureIndex(const std::string &toolUuid1, const std::string &toolUuid2);

// Index 0 any item holds, index 1 all items hold; states store the index.
std::vector<std::string> combineConditionNames();

} // namespace dravel::om
