// Remembers the wizard edge of the last output step refresh and tells whether the next one reloads the project.
#include "output/updatestatemachine.h"

#include <array>
#include <cstddef>

namespace dravel::om {

namespace {

// Indexed by last edge × 3 + new edge.
constexpr std::array<bool, 9> reloadTable { true, true, true, true, false, false, true, false, false };

} // namespace

int UpdateStateMachine::advance(int edge)
{
    const int code = m_edge * 3 + edge;
    m_edge = edge;
    return code;
}

bool UpdateStateMachine::reloads(int code)
{
    return code < 0 || code >= static_cast<int>(reloadTable.size()) || reloadTable[static_cast<size_t>(code)];
}

} // namespace dravel::om
