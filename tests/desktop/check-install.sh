#!/usr/bin/env bash
# check-install.sh BUILDDIR: installs the build into a scratch DESTDIR and checks what landed there.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
# A plain install keeps the program in bin/, where every system's PATH looks.
"$(dirname "$0")/check-installed-tree.sh" "$root" usr/bin/korvanite
