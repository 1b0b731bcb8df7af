#!/usr/bin/python3
"""Reads Huebox's window through the AT-SPI bus as a screen reader does, and acts on it.

    atspi_probe.py check PID            checks the tree; prints "ok: ..." and "FAILED: ..." lines
    atspi_probe.py do PID ROLE NAME ACTION
                                        runs an accessible action ("press") of the first element
                                        with that role and name
    atspi_probe.py states PID ROLE NAME prints the states of that element, one per line
    atspi_probe.py names PID ROLE NAME  prints the names of that element's children, one per line
    atspi_probe.py watch PID SECONDS    prints "focus ROLE NAME" for each element of the program that
                                        takes the focus, as a screen reader hears of it, for SECONDS

Exits 1 when a check fails or an element is missing.
"""
import sys
import time

import pyatspi

TIMEOUT = 60


def application(pid):
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.5)
    sys.exit(f"FAILED: no accessible application with pid {pid} on the bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(pid, role, name):
    deadline = time.time() + TIMEOUT
    while True:
        for node in walk(application(pid)):
            if node.getRoleName() == role and node.name == name:
                return node
        if time.time() > deadline:
            sys.exit(f"FAILED: no {role} named {name!r}")
        time.sleep(0.5)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i).lower() for i in range(action.nActions)]


def states(node):
    return sorted(pyatspi.stateToString(s) for s in node.getState().getStates())


def check(pid):
    failures = []

    def expect(condition, what):
        print(("ok: " if condition else "FAILED: ") + what)
        if not condition:
            failures.append(what)

    nodes = list(walk(application(pid)))
    roles = [node.getRoleName() for node in nodes]
    expect(not any(r in ("text", "entry", "password text") for r in roles), "no edit in the tree")

    def one(role, name):
        found = [n for n in nodes if n.getRoleName() == role and n.name == name]
        expect(len(found) == 1, f"one {role} named {name!r}")
        return found[0] if found else None

    table = one("table", "Web-Safe Colors")
    if table is not None:
        cells = [table.getChildAtIndex(i) for i in range(table.childCount)]
        expect(len(cells) == 216, f"the palette has 216 cells ({len(cells)})")
        steps = ["FF", "CC", "99", "66", "33", "00"]
        codes = ["#" + steps[k // 36] + steps[(k // 6) % 6] + steps[k % 6] for k in range(216)]
        expect([c.name for c in cells] == codes, "the cells are named by their codes in palette order")
        expect(all(c.getRoleName() == "table cell" for c in cells), "the cells are table cells")
        expect({"press", "setfocus"} <= set(actions(cells[0])), f"a cell offers press and focus ({actions(cells[0])})")
        try:
            grid = table.queryTable()
            expect((grid.nRows, grid.nColumns) == (14, 16), f"the table is 14 x 16 ({grid.nRows} x {grid.nColumns})")
            wide = grid.getAccessibleAt(13, 10)
            expect(wide is not None and wide.name == "#000000", "the wide cell covers row 13, column 10")
        except NotImplementedError:
            expect(False, "the palette offers the table interface")
    row = one("list", "Recently Used Colors")
    if row is not None:
        items = [row.getChildAtIndex(i) for i in range(row.childCount)]
        expect(len(items) == 12 and all(i.getRoleName() == "list item" for i in items), "the recent row is 12 list items")
        expect(items[0].name == "#ff0000" and items[1].name == "#ff00FF", "the items are named by their codes as listed")
    samples = [n for n in nodes if n.getRoleName() == "label" and n.description == "Color sample"]
    expect(len(samples) == 1 and samples[0].name == "#FFFFFF",
           f"the colour sample reads its code ({[n.name for n in samples]})")
    for name in ("Roll up", "Always on top"):
        button = one("push button", name)
        if button is not None:
            expect("checked" not in states(button), f"{name!r} is off ({states(button)})")
            expect("press" in actions(button), f"{name!r} can be pressed")
    links = [n for n in nodes if n.getRoleName() == "link"]
    expect(len(links) == 2, f"two links ({len(links)})")
    for link in links:
        expect(link.description.startswith("https://") and "press" in actions(link),
               f"link {link.name!r} has its address ({link.description!r}) and a press action")
    return 1 if failures else 0


def watch(pid, seconds):
    from gi.repository import GLib

    application(pid)

    def on_focus(event):
        try:
            if event.detail1 == 1 and event.source.get_process_id() == pid:
                print(f"focus {event.source.getRoleName()} {event.source.name}", flush=True)
        except Exception as error:  # an element gone by the time it is read
            print(f"(unreadable focus event: {error})", flush=True)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    print("watching", flush=True)
    pyatspi.Registry.start()
    return 0


def main(argv):
    command, pid = argv[1], int(argv[2])
    if command == "check":
        return check(pid)
    if command == "watch":
        return watch(pid, float(argv[3]))
    node = find(pid, argv[3], argv[4])
    if command == "do":
        wanted = argv[5].lower()
        names = actions(node)
        if wanted not in names:
            sys.exit(f"FAILED: {argv[3]} {argv[4]!r} has no action {wanted!r} ({names})")
        node.queryAction().doAction(names.index(wanted))
    elif command == "states":
        print("\n".join(states(node)))
    elif command == "names":
        print("\n".join(node.getChildAtIndex(i).name for i in range(node.childCount)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
