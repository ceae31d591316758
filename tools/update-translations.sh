#!/usr/bin/env bash
# Brings the catalogues up to date with the sources: lupdate reads every
# marked text under src/ (tr(), QCoreApplication::translate and the layers'
# own text::translate, with their contexts) into each
# translations/trelvino_<language>.ts. A new German text arrives unfinished
# and a changed or removed one stays as vanished beside it, so that the
# translator sees the old translation; translate the first in Qt Linguist
# (or the file itself) and delete the second. The style tier fails until
# none of either is left (tools/check-translations.sh).
#
#   tools/update-translations.sh [CATALOGUE_FOLDER [SOURCE_FOLDER]]
#
# Defaults: the repository's translations/ and src/. LUPDATE names the tool
# (else Qt 6's own, from qt6-l10n-tools).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
catalogues=$(cd "${1:-$repo/translations}" && pwd)
sources=$(cd "${2:-$repo/src}" && pwd)
lupdate=${LUPDATE:-}
if [[ -z $lupdate ]]; then
    bins=$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
    lupdate=$bins/lupdate
fi
[[ -x $lupdate ]] || { echo "update-translations: $lupdate missing (qt6-l10n-tools)" >&2; exit 2; }

shopt -s nullglob
files=("$catalogues"/trelvino_*.ts)
((${#files[@]})) || { echo "update-translations: no trelvino_*.ts in $catalogues" >&2; exit 2; }
for file in "${files[@]}"; do
    language=${file##*/trelvino_}
    language=${language%.ts}
    # No source lines in the file: a moved text changes nothing, and
    # branches that add texts merge without conflicts over line numbers.
    "$lupdate" -silent -locations none -extensions cpp,h -source-language de \
        -target-language "$language" "$sources" -ts "$file"
done
