#!/usr/bin/env bash
# Holds the catalogues complete: runs tools/update-translations.sh over a
# scratch copy of each translations/trelvino_<language>.ts and fails, naming
# the text, on every entry that is then unfinished (a German text without
# its translation, new or in the file), vanished or obsolete (a German text
# changed or removed without its translation following), or whose
# translation drops or adds a placeholder (%1, %2) of the German text.
#
#   tools/check-translations.sh [CATALOGUE_FOLDER [SOURCE_FOLDER]]
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
catalogues=${1:-$repo/translations}
sources=${2:-$repo/src}
scratch=$(mktemp -d) || exit 2
trap 'rm -rf "$scratch"' EXIT
cp "$catalogues"/trelvino_*.ts "$scratch"/ || exit 2
bash "$repo/tools/update-translations.sh" "$scratch" "$sources" || exit 2
python3 - "$scratch"/trelvino_*.ts <<'PYTHON'
import re
import sys
import xml.etree.ElementTree as tree

findings = []
entries = 0
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1]
    for context in tree.parse(path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            entries += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            text = (translation.text or "") if translation is not None else ""
            if kind in ("vanished", "obsolete"):
                findings.append(f"{name}: {where}: {source!r}: {kind} (its German text is gone)")
            elif kind == "unfinished" or not text:
                findings.append(f"{name}: {where}: {source!r}: not translated")
            elif sorted(re.findall(r"%[1-9]", source)) != sorted(re.findall(r"%[1-9]", text)):
                findings.append(f"{name}: {where}: {source!r}: placeholders differ in {text!r}")
for finding in findings:
    print(finding)
if findings:
    print(f"translation check: {len(findings)} of {entries} entries to mend"
          " (tools/update-translations.sh, then translate)")
    sys.exit(1)
print(f"translation check: {entries} entries, every one translated")
PYTHON
