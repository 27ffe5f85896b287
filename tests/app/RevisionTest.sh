#!/usr/bin/env bash
# The build writes the revision that the game reports, and "unknown" without git or outside a checkout, never nothing.
#   RevisionTest.sh <cmake> <sources>
set -euo pipefail
cmake=$1
sources=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/no-programs" "$work/no-checkout"

# revision <sources> [<env argument>...]
revision() {
  env "${@:2}" "$cmake" -D REVISION_SOURCES="$1" -D REVISION_FILE="$work/revision.json" -P "$sources/cmake/Revision.cmake"
  cat "$work/revision.json"
}

expect() {
  [[ $2 =~ $3 ]] || {
    echo "$1: $2 is not $3" >&2
    exit 1
  }
}

expect "without git" "$(revision "$sources" PATH="$work/no-programs")" '^\{"Zelvantra": "unknown"\}$'
expect "outside a checkout" "$(revision "$work/no-checkout" GIT_CEILING_DIRECTORIES="$work")" '^\{"Zelvantra": "unknown"\}$'
if git -C "$sources" rev-parse HEAD >/dev/null 2>&1; then
  expect "in a checkout" "$(revision "$sources")" '^\{"Zelvantra": "[0-9a-f]+"\}$'
fi
