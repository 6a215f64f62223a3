#!/usr/bin/env bash
# units-named.sh SOURCE_DIR: the architecture page's list of units names every unit of the program's folders,
# and only those.
set -euo pipefail
cd "$1"

# A unit is a header with its source, or either alone, named by its path without the extension.
in_tree=$(find app game windows media ui -name '*.h' -o -name '*.cpp' | sed -E 's/\.(h|cpp)$//' | sort -u)
# The names in backticks before the colon of each bullet of the page's "Units" section.
on_page=$(sed -n '/^## Units$/,/^## /p' docs/architecture.md | grep '^- `' | sed -E 's/^- (.*)`: .*$/\1`/' \
  | grep -oE '`[^`]+`' | tr -d '`' | sed -E 's/\.(h|cpp)$//' | sort -u)

missing=$(comm -23 <(echo "$in_tree") <(echo "$on_page"))
stale=$(comm -13 <(echo "$in_tree") <(echo "$on_page"))
[ -z "$missing" ] || { echo "units the architecture page does not name:"; echo "$missing"; }
[ -z "$stale" ] || { echo "units the architecture page names that do not exist:"; echo "$stale"; }
[ -z "$missing$stale" ] || exit 1
echo "the architecture page names all $(wc -l <<< "$in_tree") units"
