#!/usr/bin/python3
"""The pseudo-language for tests, made from the program's catalogue.

Reads a Qt Linguist catalogue (.ts) and writes one whose every translation
is its German source text marked and lengthened: wrapped in "[" and "~]",
each letter swapped for an accented one, and about 35 % longer by tildes
("Rumpfbreite:" -> "[Ŕüḿƥƒƀŕéíţé:~~~~]"). What the program or the toolkit
reads in a text stays as it is: placeholders (%1, %L2, %n), HTML tags and
entities, and the access key after '&' (its letter unaccented, so that the
same key still works). A rich text keeps its leading tags first, so that it
is still recognised as rich text; it and a text of several lines (the help
pages) lengthen each word rather than their end, so that they wrap as a
longer text would.

A window test then finds every shown text without the marks: one that
bypasses the catalogue.

Usage: pseudo_catalogue.py SOURCE.ts PSEUDO.ts
"""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = dict(
    zip(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "åƀçďéƒĝĥíĵķļḿñöƥʠŕšţüṽŵẋýžÅƁÇĎÉƑĜĤÍĴĶĻḾÑÖƤǪŔŠŢÜṼŴẊÝŽ",
    )
)

# What stays as it is, in the order tried: a tag, an entity, a doubled '&'
# (a literal one), an access key with its letter, a placeholder.
KEPT = re.compile(
    r"<[^<>]*>"
    r"|&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"
    r"|&&"
    r"|&[^\s&]"
    r"|%L?(?:[1-9][0-9]?|n)"
)

LONGER = 0.35


def accented(text):
    return "".join(ACCENTED.get(c, c) for c in text)


def padding(length):
    return "~" * max(1, math.floor(length * LONGER + 0.5))


def pieces(text):
    """The text as (kept, piece) pairs: kept pieces are copied as they are."""
    at = 0
    for match in KEPT.finditer(text):
        if match.start() > at:
            yield False, text[at : match.start()]
        yield True, match.group()
        at = match.end()
    if at < len(text):
        yield False, text[at:]


def is_rich(text):
    return text.lstrip().startswith("<")


def visible_length(text):
    """The characters a plain text shows: a placeholder counts as one."""
    return sum(1 if kept else len(piece) for kept, piece in pieces(text))


def pseudo_plain(text):
    body = "".join(piece if kept else accented(piece) for kept, piece in pieces(text))
    return "[" + body + padding(visible_length(text)) + "]"


def pseudo_words(text):
    """Each word of the text longer; the marks inside the outermost tags."""
    out = []
    for kept, piece in pieces(text):
        if kept:
            out.append(piece)
            continue
        for word in re.split(r"(\s+)", piece):
            if word and not word.isspace():
                longer = math.floor(len(word) * LONGER + 0.5)
                out.append(accented(word) + "~" * longer)
            else:
                out.append(word)
    result = "".join(out)
    # The opening mark before the first shown character, the closing one
    # after the last: outside every tag, inside the document's own.
    shown = [
        m.start()
        for m in re.finditer(r"[^\s<>]", result)
        if not inside_kept(result, m.start())
    ]
    if not shown:
        return result
    first, last = shown[0], shown[-1]
    end = kept_end(result, last)
    return result[:first] + "[" + result[first:end] + "~]" + result[end:]


def kept_spans(text):
    return [(m.start(), m.end()) for m in KEPT.finditer(text) if m.group().startswith("<")]


def inside_kept(text, at):
    return any(start <= at < end for start, end in kept_spans(text))


def kept_end(text, at):
    """The end of the entity or placeholder a character belongs to."""
    for match in KEPT.finditer(text):
        if match.start() <= at < match.end():
            return match.end()
    return at + 1


def pseudo(text):
    if not text:
        return text
    return pseudo_words(text) if is_rich(text) or "\n" in text else pseudo_plain(text)


def main(source, target):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    # English plural rules: one form for one, one for the rest.
    root.set("language", "en")
    root.attrib.pop("sourcelanguage", None)
    root.set("sourcelanguage", "de")
    for context in root.iter("context"):
        for message in list(context.iter("message")):
            translation = message.find("translation")
            if translation is None:
                translation = ElementTree.SubElement(message, "translation")
            if translation.get("type") in ("vanished", "obsolete"):
                context.remove(message)
                continue
            text = pseudo(message.findtext("source") or "")
            for form in list(translation):
                translation.remove(form)
            translation.attrib.clear()
            translation.text = None
            if message.get("numerus") == "yes":
                for _ in range(2):
                    ElementTree.SubElement(translation, "numerusform").text = text
            else:
                translation.text = text
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: pseudo_catalogue.py SOURCE.ts PSEUDO.ts")
    main(sys.argv[1], sys.argv[2])
