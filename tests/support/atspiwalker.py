#!/usr/bin/python3
# A screen reader's browse mode over one program: walks the program's whole accessibility tree in a loop, asking each
# showing accessible for its name, role, states and children, every question a call of its own that the program
# answers (nothing is taken from a cache).
#   atspiwalker.py PID SECONDS
# Prints "found" once the program with that process id is on the accessibility bus, then "asked NODES" after each
# accessible it has asked about and "walked ROUNDS NODES GONE" after each walk: the walks so far, the accessibles
# asked so far and the children that were gone when asked for (the program showed fewer than it had counted). Ends
# after SECONDS, or when the program leaves the bus.
# Exits 2 without the AT-SPI bindings or a bus, 3 when the program does not show up within 30 seconds.
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print("atspiwalker: the AT-SPI bindings are missing (python3-pyatspi): %s" % error, file=sys.stderr, flush=True)
    sys.exit(2)


class Walk:
    def __init__(self):
        self.rounds = 0
        self.nodes = 0
        self.gone = 0

    def visit(self, node):
        self.nodes += 1
        print("asked %d" % self.nodes, flush=True)
        try:
            node.get_name()
            node.get_role()
            count = node.get_child_count()
        except GLib.Error:
            self.gone += 1
            return
        for index in range(count):
            try:
                child = node.get_child_at_index(index)
                showing = child is not None and child.get_state_set().contains(Atspi.StateType.SHOWING)
            except GLib.Error:
                child = None
                showing = False
            if child is None:
                self.gone += 1
            elif showing:
                self.visit(child)


def program(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except GLib.Error:
            continue
    return None


def main():
    pid = int(sys.argv[1])
    seconds = float(sys.argv[2])
    if Atspi.init() not in (0, 1):
        print("atspiwalker: no accessibility bus", file=sys.stderr, flush=True)
        return 2
    started = time.monotonic()
    application = None
    while application is None and time.monotonic() - started < 30:
        application = program(pid)
        if application is None:
            time.sleep(0.1)
    if application is None:
        print("atspiwalker: no program with process id %d on the accessibility bus" % pid, file=sys.stderr, flush=True)
        return 3
    application.set_cache_mask(Atspi.Cache.NONE)
    print("found", flush=True)
    walk = Walk()
    while time.monotonic() - started < seconds:
        try:
            application.get_child_count()
        except GLib.Error:
            break  # the program has left the bus
        walk.visit(application)
        walk.rounds += 1
        print("walked %d %d %d" % (walk.rounds, walk.nodes, walk.gone), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
