#!/usr/bin/env bash
# Holds the C++ lines a change touches to .clang-format; the lines it leaves alone keep the
# layout they have. A change is what differs from the base, committed on this branch or not
# yet committed (new files once they are added). The base is where the branch left main
# (git merge-base HEAD main, or origin/main in a clone without a local main);
# DIM_FORMATBAS=<commit> names another. On main itself only uncommitted changes count.
# Prints what clang-format would make of the touched lines and fails when that differs;
# `git add` and then `git clang-format <base>` applies it.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "Not a git checkout: no change to check"
  exit 0
fi
bas=${DIM_FORMATBAS:-}
if [ -z "$bas" ]; then
  for gren in main origin/main; do
    if bas=$(git merge-base HEAD "$gren" 2>/dev/null); then break; fi
    bas=
  done
fi
if [ -z "$bas" ]; then
  echo "No main to compare with, so no change to check: DIM_FORMATBAS=<commit> names a base" >&2
  exit 0
fi

utdata=$(git clang-format --binary clang-format --extensions cpp,h --diff "$bas" --)
case "$utdata" in
  diff*)
    printf '%s\n' "$utdata"
    echo "Lines changed since ${bas:0:12} are not laid out as .clang-format says (git clang-format $bas)" >&2
    exit 1
    ;;
esac
echo "Layout of the lines changed since ${bas:0:12}: as .clang-format says"
