#!/usr/bin/env bash
# check-install.sh BUILDDIR: installs the build into a scratch DESTDIR and checks what landed there.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
"$(dirname "$0")/check-installed-tree.sh" "$root"
