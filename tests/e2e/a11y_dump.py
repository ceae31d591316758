#!/usr/bin/python3
# Prints the shown part of the accessibility tree of one application's
# windows, one object a line, tab-separated: depth, role, name, description,
# states, text. States are the few the tests look at (showing, focused,
# checked, editable, modal), comma-separated; the text is that of objects
# with a Text interface (edit fields), empty for the others. Tabs and line
# breaks inside a name or text are written as blanks. Hidden objects (other
# pages, the hidden panel, closed menus) are left out with all they hold.
#
# It speaks AT-SPI over D-Bus itself and sends all questions about one
# level of the tree at once: asking object by object, as pyatspi does,
# costs a round trip each and takes seconds on a busy machine. With --serve
# it stays running and answers one request a line on its standard input,
# "dump FILE", with "ok" once FILE holds the tree, or "error: WHY"; that
# saves the interpreter's start (most of a dump's time) on every request.
# Usage: a11y_dump.py [--serve] APPLICATION-NAME [TIMEOUT-SECONDS]
import sys
import time

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
# Bits of AT-SPI's state set (AtspiStateType).
STATES = [("showing", 25), ("focused", 12), ("checked", 4), ("editable", 7), ("modal", 16)]


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
             Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


class Batch:
    """Calls sent together; wait() returns their answers (None for an error)
    in the order they were added."""

    def __init__(self, bus):
        self.bus = bus
        self.answers = []
        self.open = 0

    def add(self, node, interface, method, args=None):
        index = len(self.answers)
        self.answers.append(None)
        self.open += 1

        def done(bus, result):
            try:
                self.answers[index] = bus.call_finish(result).unpack()
            except GLib.Error:
                pass
            self.open -= 1

        self.bus.call(node[0], node[1], interface, method, args, None, Gio.DBusCallFlags.NONE,
                      5000, None, done)

    def add_property(self, node, name):
        self.add(node, "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", (ACCESSIBLE, name)))

    def wait(self):
        context = GLib.MainContext.default()
        while self.open:
            context.iteration(True)
        return self.answers


def describe(bus, nodes):
    """Role, name, description, states, text and children of each node."""
    batch = Batch(bus)
    for node in nodes:
        batch.add(node, ACCESSIBLE, "GetRoleName")
        batch.add_property(node, "Name")
        batch.add_property(node, "Description")
        batch.add(node, ACCESSIBLE, "GetState")
        batch.add(node, ACCESSIBLE, "GetChildren")
        batch.add(node, "org.a11y.atspi.Text", "GetText", GLib.Variant("(ii)", (0, -1)))
    answers = batch.wait()
    for i in range(len(nodes)):
        role, name, description, state, children, text = answers[6 * i:6 * i + 6]
        bits = state[0] if state else []
        states = [word for word, kind in STATES
                  if len(bits) > kind // 32 and bits[kind // 32] >> (kind % 32) & 1]
        yield {"role": role[0] if role else "", "name": name[0] if name else "",
               "description": description[0] if description else "", "states": states,
               "text": text[0] if text else "", "children": children[0] if children else []}


def find_application(bus, name, timeout):
    deadline = time.monotonic() + timeout
    while True:
        batch = Batch(bus)
        batch.add(REGISTRY, ACCESSIBLE, "GetChildren")
        apps = (batch.wait()[0] or [[]])[0]
        for app, info in zip(apps, describe(bus, apps)):
            if info["name"] == name and info["children"]:
                return tuple(app)
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def flat(text):
    return text.replace("\t", " ").replace("\n", " ")


def dump(bus, app):
    """The tree, level by level; returns the lines in tree order."""
    entries = {}  # node -> (depth, info), shown nodes only
    level, depth = [app], 0
    while level:
        following = []
        for node, info in zip(level, describe(bus, level)):
            if depth == 0 and not info["role"]:
                return []  # the application has gone
            if depth > 0 and "showing" not in info["states"]:
                continue  # hidden, with everything under it
            entries[node] = (depth, info)
            info["children"] = [tuple(child) for child in info["children"]]
            following.extend(info["children"])
        level, depth = following, depth + 1
    lines = []

    def walk(node):
        if node not in entries:
            return
        d, info = entries[node]
        lines.append("\t".join([str(d), info["role"], flat(info["name"]),
                                flat(info["description"]), ",".join(info["states"]),
                                flat(info["text"])]))
        for child in info["children"]:
            walk(child)

    walk(app)
    return lines


def serve(bus, name, timeout):
    app = None
    for request in sys.stdin:
        command, _, path = request.rstrip("\n").partition(" ")
        if command != "dump" or not path:
            print(f"error: unknown request {request.strip()!r}", flush=True)
            continue
        lines = dump(bus, app) if app else []
        if not lines:  # not yet looked up, or gone
            app = find_application(bus, name, timeout)
            lines = dump(bus, app) if app else []
        if not lines:
            print(f"error: no application named {name!r} on the accessibility bus", flush=True)
            continue
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        print("ok", flush=True)
    return 0


def main():
    args = sys.argv[1:]
    serving = args[:1] == ["--serve"]
    if serving:
        args = args[1:]
    name = args[0]
    timeout = float(args[1]) if len(args) > 1 else 5.0
    bus = accessibility_bus()
    if serving:
        return serve(bus, name, timeout)
    app = find_application(bus, name, timeout)
    if app is None:
        print(f"no application named {name!r} on the accessibility bus", file=sys.stderr)
        return 1
    print("\n".join(dump(bus, app)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
