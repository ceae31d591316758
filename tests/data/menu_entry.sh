#!/usr/bin/env bash
# The menu entry and the AppStream metainfo in English and the program's
# other languages: both files are valid as the desktop's and the software
# centres' tools read them, English is the untranslated text, and each
# English text has, in every other language, its translation beside it
# ([de], xml:lang="de"), of the same items and in other words, so that a
# text added in one language only, or a German text left as the
# untranslated one, is caught here rather than on a user's desktop.
# Usage: menu_entry.sh DESKTOP-ENTRY METAINFO LANGUAGE...
set -uo pipefail
usage="usage: menu_entry.sh DESKTOP-ENTRY METAINFO LANGUAGE..."
entry=${1:?$usage}
metainfo=${2:?$usage}
shift 2
languages=("$@")
((${#languages[@]})) || { echo "$usage"; exit 2; }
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
    [[ -n $english ]] || fail "the entry has no $key"
    for language in "${languages[@]}"; do
        translated=$(value "$key\\[$language\\]")
        [[ -n $translated ]] || fail "the entry has no ${key}[$language] beside $key=$english"
        [[ $english != "$translated" ]] || fail "${key}[$language] is the untranslated $key: $english"
    done
done

# The metainfo's texts: for each element (a paragraph, a list) without
# xml:lang, each language has one of the same kind and number, its lists
# with as many items, and other words.
output=$(python3 - "$metainfo" "${languages[@]}" <<'EOF'
import sys
import xml.etree.ElementTree as ElementTree

lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ElementTree.parse(sys.argv[1]).getroot()


def words(node):
    return " ".join("".join(node.itertext()).split())


for path in ("summary", "description/p", "description/ul", "screenshots/screenshot/caption"):
    nodes = root.findall(path)
    english = [node for node in nodes if lang not in node.attrib]
    if not english:
        print(f"no English {path}")
    for language in sys.argv[2:]:
        translated = [node for node in nodes if node.get(lang) == language]
        if len(translated) != len(english):
            print(f"{len(english)} English {path}, {len(translated)} in {language}")
        for en, other in zip(english, translated):
            if [child.tag for child in en] != [child.tag for child in other]:
                print(f"the {language} {path} has other items than the English: {words(other)}")
            if words(en) == words(other):
                print(f"the {language} {path} is the English one: {words(other)}")
EOF
) || fail "the metainfo cannot be read: $output"
[[ -z $output ]] || fail "$output"

((failed == 0)) && echo "menu entry and metainfo: valid, every text in English and ${languages[*]}"
exit "$failed"
