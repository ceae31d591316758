#!/usr/bin/python3
# Prints the accessibility tree of one application's windows, one object a
# line: depth, role, name, description and, for text objects, the text.
# Usage: a11y_dump.py APPLICATION-NAME [TIMEOUT-SECONDS]
import sys
import time

import pyatspi


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def dump(node, depth, out):
    text = text_of(node)
    fields = [str(depth), node.getRoleName(), node.name or "", node.description or ""]
    if text is not None:
        fields.append(text)
    out.append("\t".join(fields))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            dump(child, depth + 1, out)


def find_application(name, timeout):
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def main():
    name = sys.argv[1]
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 5.0
    app = find_application(name, timeout)
    if app is None:
        print(f"no application named {name!r} on the accessibility bus", file=sys.stderr)
        return 1
    lines = []
    dump(app, 0, lines)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
