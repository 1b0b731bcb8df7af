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
    atspi_probe.py selected PID NAME    prints the names of the selected cells of the table with that
                                        name, asked cell by cell as a screen reader asks a table
    atspi_probe.py events PID SECONDS   prints "EVENT-TYPE ROLE NAME" for every object event of the
                                        program for SECONDS
    atspi_probe.py stress PID           asks every element for children, actions, text, places and
                                        (tables) rows, columns and cells in range and far outside it;
                                        fails when the program stops answering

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
    # Toggles, as Qt's bridge can tell of one: a check box that reads checked or not.
    for name in ("Roll up", "Always on top"):
        button = one("check box", name)
        if button is not None:
            expect("checked" not in states(button) and "pressed" not in states(button), f"{name!r} is off ({states(button)})")
            expect("press" in actions(button), f"{name!r} can be pressed")
    expect(not any(r == "push button" for r in roles), "no push button")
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


# Indices around a range of n: the negatives, both ends, just past it, and the far ends of an int.
def around(n, margin=3):
    return sorted(set(range(-margin, n + margin)) | {-2**31, -1000, 1000, 2**31 - 1})


def stress(pid):
    from gi.repository import Atspi

    app = application(pid)
    nodes = list(walk(app))
    asked = {"calls": 0, "refused": 0}
    roles = {id(node): node.getRoleName() for node in nodes}

    def ask(function, *args):
        asked["calls"] += 1
        asked["last"] = (function, args)
        try:
            return function(*args)
        except Exception:  # a refusal (a D-Bus error) is an answer; only silence is not
            asked["refused"] += 1
            return None

    tables = [n for n in nodes if n.getRoleName() == "table"]
    cells = [t.getChildAtIndex(0) for t in tables if t.childCount]
    roles.update({id(cell): cell.getRoleName() for cell in cells})

    def questions():
        # The table's questions, to each table and, as a stranger's question, to a cell of it.
        for table in tables + cells:
            rows = ask(Atspi.Table.get_n_rows, table) or 0
            columns = ask(Atspi.Table.get_n_columns, table) or 0
            for getter in (Atspi.Table.get_n_selected_rows, Atspi.Table.get_n_selected_columns,
                           Atspi.Table.get_selected_rows, Atspi.Table.get_selected_columns,
                           Atspi.Table.get_caption, Atspi.Table.get_summary):
                ask(getter, table)
            for row in around(rows):
                for column in around(columns):
                    for at in (Atspi.Table.get_accessible_at, Atspi.Table.get_index_at, Atspi.Table.get_row_extent_at,
                               Atspi.Table.get_column_extent_at, Atspi.Table.is_selected):
                        ask(at, table, row, column)
            for index in around(max(rows * columns, table.childCount)):
                for at in (Atspi.Table.get_row_at_index, Atspi.Table.get_column_at_index,
                           Atspi.Table.get_row_column_extents_at_index):
                    ask(at, table, index)
            for line, count in ((0, rows), (1, columns)):
                for index in around(count):
                    for at in ((Atspi.Table.get_row_description, Atspi.Table.get_row_header, Atspi.Table.is_row_selected,
                                Atspi.Table.add_row_selection, Atspi.Table.remove_row_selection),
                               (Atspi.Table.get_column_description, Atspi.Table.get_column_header,
                                Atspi.Table.is_column_selected, Atspi.Table.add_column_selection,
                                Atspi.Table.remove_column_selection))[line]:
                        ask(at, table, index)
        # Every element: its children, actions, text, value and place, in range and out of it.
        for node in nodes:
            count = node.childCount
            for index in (-2**31, -1, count, count + 1, 2**31 - 1):
                ask(Atspi.Accessible.get_child_at_index, node, index)
            ask(Atspi.Accessible.get_index_in_parent, node)
            actions = ask(Atspi.Action.get_n_actions, node) or 0
            for index in around(actions, 2):
                for at in (Atspi.Action.get_action_name, Atspi.Action.get_action_description, Atspi.Action.get_key_binding,
                           Atspi.Action.get_localized_name):
                    ask(at, node, index)
                if not 0 <= index < actions:
                    ask(Atspi.Action.do_action, node, index)
            length = ask(Atspi.Text.get_character_count, node) or 0
            for offset in around(length, 2):
                ask(Atspi.Text.get_text, node, offset, offset + 5)
                ask(Atspi.Text.get_text, node, offset, -1)
                ask(Atspi.Text.get_character_at_offset, node, offset)
                ask(Atspi.Text.get_string_at_offset, node, offset, Atspi.TextGranularity.WORD)
                ask(Atspi.Text.get_character_extents, node, offset, Atspi.CoordType.SCREEN)
                ask(Atspi.Text.get_range_extents, node, offset, offset + 3, Atspi.CoordType.SCREEN)
                ask(Atspi.Text.get_selection, node, offset)
                ask(Atspi.Text.get_text_attributes, node, offset)
            for getter in (Atspi.Value.get_current_value, Atspi.Value.get_minimum_value, Atspi.Value.get_maximum_value,
                           Atspi.Value.get_minimum_increment):
                ask(getter, node)
            for x, y in ((-2**31, -2**31), (2**31 - 1, 2**31 - 1), (-1, -1), (0, 0)):
                for coords in (Atspi.CoordType.SCREEN, Atspi.CoordType.WINDOW):
                    ask(Atspi.Component.get_accessible_at_point, node, x, y, coords)
                    ask(Atspi.Component.contains, node, x, y, coords)
            for getter in (Atspi.TableCell.get_position, Atspi.TableCell.get_row_column_span, Atspi.TableCell.get_table,
                           Atspi.TableCell.get_row_header_cells, Atspi.TableCell.get_column_header_cells):
                ask(getter, node)

    try:
        questions()
    except Exception:  # the program went away between two questions
        pass
    try:
        alive = app.get_process_id() == pid and app.childCount >= 1
    except Exception:
        alive = False
        function, args = asked["last"]
        role = roles.get(id(args[0]), "?") if args else ""
        print(f"FAILED: the last question, {function.__name__}{args[1:]} to a {role}, was not answered")
    print(f"{'ok' if alive else 'FAILED'}: {asked['calls']} questions to {len(nodes)} elements and "
          f"{len(tables)} tables, {asked['refused']} refused; the program {'still' if alive else 'no longer'} answers")
    return 0 if alive else 1


def events(pid, seconds):
    from gi.repository import GLib

    application(pid)

    def on_event(event):
        try:
            if event.source.get_process_id() == pid:
                print(f"{event.type} {event.source.getRoleName()} {event.source.name}", flush=True)
        except Exception as error:
            print(f"(unreadable event: {error})", flush=True)

    pyatspi.Registry.registerEventListener(on_event, "object")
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
    if command == "events":
        return events(pid, float(argv[3]))
    if command == "stress":
        return stress(pid)
    node = find(pid, argv[3], argv[4])
    if command == "do":
        wanted = argv[5].lower()
        names = actions(node)
        if wanted not in names:
            sys.exit(f"FAILED: {argv[3]} {argv[4]!r} has no action {wanted!r} ({names})")
        node.queryAction().doAction(names.index(wanted))
    elif command == "states":
        print("\n".join(states(node)))
    elif command == "selected":
        grid = node.queryTable()
        names = []
        for row in range(grid.nRows):
            for column in range(grid.nColumns):
                if grid.isSelected(row, column):
                    names.append(grid.getAccessibleAt(row, column).name)
        print("\n".join(dict.fromkeys(names)))
        print(f"rows {grid.nSelectedRows} columns {grid.nSelectedColumns}")
    elif command == "names":
        print("\n".join(node.getChildAtIndex(i).name for i in range(node.childCount)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
