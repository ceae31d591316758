#!/usr/bin/python3
# The program's catalogue (a Qt Linguist .ts) for the scripts that run the
# program in another language than German:
#
#   catalogue.py german CATALOGUE.ts [--words] < INPUT
#     prints every line of the input whose text is a German source text
#     (access-key '&' marks removed) that the catalogue translates into
#     something else, and exits 1 when there is one. The input is a tree
#     dump of a11y_dump.py (its name and description columns are looked at)
#     or, with --words, plain text (each line as a whole).
#   catalogue.py text CATALOGUE.ts SOURCE [CONTEXT]
#     prints the translation of a German source text (of the context, when
#     one is given; the first found otherwise); exits 1 when there is none.
#   catalogue.py table CATALOGUE.ts
#     prints "CONTEXT<TAB>SOURCE<TAB>TRANSLATION" a line for every one-line
#     text (a script reads them all at once).
import re
import sys
import xml.etree.ElementTree as ElementTree


def plain(text):
    return re.sub(r"&(.)", r"\1", text).strip()


def messages(catalogue):
    """(context, source, translation) of each current message."""
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            forms = [f.text or "" for f in translation] or [translation.text or ""]
            yield name, message.findtext("source") or "", forms[-1]


def german(catalogue, words):
    left = {plain(s) for _, s, t in messages(catalogue) if plain(s) and plain(t) != plain(s)}
    found = 0
    for line in sys.stdin:
        line = line.rstrip("\n")
        for text in [line] if words else line.split("\t")[2:4]:
            if plain(text) in left:
                print(f"German: {text!r} in: {line}")
                found += 1
    return 1 if found else 0


def text(catalogue, source, context=None):
    for name, s, t in messages(catalogue):
        if s == source and (context is None or name == context) and t:
            print(t)
            return 0
    print(f"no translation of {source!r}", file=sys.stderr)
    return 1


def table(catalogue):
    for name, s, t in messages(catalogue):
        if t and "\n" not in s + t and "\t" not in s + t:
            print(f"{name}\t{s}\t{t}")
    return 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "german":
        return german(sys.argv[2], "--words" in sys.argv[3:])
    if len(sys.argv) == 3 and sys.argv[1] == "table":
        return table(sys.argv[2])
    if len(sys.argv) in (4, 5) and sys.argv[1] == "text":
        return text(*sys.argv[2:])
    print(__doc__ or "usage: catalogue.py german|text CATALOGUE.ts ...", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
