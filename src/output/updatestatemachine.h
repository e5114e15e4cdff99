// Remembers the wizard edge of the last output step refresh and tells whether the next one reloads the project.
#pragma once

namespace dravel::om {

// Edges: 0 the wizard refreshes all its steps, 1 it switched to the output step, 2 it leaves the template step (or
// saves from another step). A refresh reloads whenever the last or the new edge is 0; otherwise it keeps the display.
class UpdateStateMachine
{
public:
    // The transition code (last edge × 3 + new edge); the new edge becomes the last one.
    int advance(int edge);
    int edge() const { return m_edge; }
    // Whether the transition code reloads the project's configuration; codes outside the table reload.
    static bool reloads(int code);

private:
    int m_edge = 0;
};

} // namespace dravel::om
