#!/usr/bin/env bash
# The menu entry and the AppStream metainfo in English and German: both
# files are valid as the desktop's and the software centres' tools read
# them, English is the untranslated text and each English text has its
# German one beside it ([de], xml:lang="de"), different from the English,
# so that a text added in one language only, or a German text left as the
# untranslated one, is caught here rather than on a German desktop.
# Usage: menu_entry.sh DESKTOP-ENTRY METAINFO
set -uo pipefail
usage="usage: menu_entry.sh DESKTOP-ENTRY METAINFO"
entry=${1:?$usage}
metainfo=${2:?$usage}
failed=0
fail() {
    echo "$*"
    failed=1
}

output=$(desktop-file-validate "$entry" 2>&1)
[[ $? == 0 && -z $output ]] || fail "desktop-file-validate: $output"
output=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $output"

# The keys a menu shows or searches.
value() { sed -n "s/^$1=//p" "$entry"; }
for key in GenericName Comment Keywords; do
    english=$(value "$key")
    german=$(value "$key\\[de\\]")
    [[ -n $english ]] || fail "the entry has no $key"
    [[ -n $german ]] || fail "the entry has no ${key}[de] beside $key=$english"
    [[ $english != "$german" ]] || fail "${key}[de] is the untranslated $key: $german"
done

# The metainfo's texts: each element (a paragraph, a list) without
# xml:lang has a German one of the same kind and number, lists with as many
# items, and different words.
output=$(python3 - "$metainfo" <<'EOF'
import sys
import xml.etree.ElementTree as ElementTree

lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ElementTree.parse(sys.argv[1]).getroot()
for path in ("summary", "description/p", "description/ul", "screenshots/screenshot/caption"):
    nodes = root.findall(path)
    english = [node for node in nodes if lang not in node.attrib]
    german = [node for node in nodes if node.get(lang) == "de"]
    words = lambda node: " ".join("".join(node.itertext()).split())
    if not english:
        print(f"no English {path}")
    elif len(german) != len(english):
        print(f"{len(english)} English {path}, {len(german)} German")
    for en, de in zip(english, german):
        if [child.tag for child in en] != [child.tag for child in de]:
            print(f"the German {path} has other items than the English: {words(de)}")
        if words(en) == words(de):
            print(f"the German {path} is the English one: {words(de)}")
EOF
) || fail "the metainfo cannot be read: $output"
[[ -z $output ]] || fail "$output"

((failed == 0)) && echo "menu entry and metainfo: valid, every text in English and German"
exit "$failed"
