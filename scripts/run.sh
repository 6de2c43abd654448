#!/usr/bin/env bash
# Builds the suite (Release) and starts one program: scripts/run.sh PROGRAM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tm_install_packages
tm_build "$TM_ROOT/build/release" Release
bin="$TM_ROOT/build/release/bin"
if [ $# -eq 0 ]; then
  echo "Programs:"
  for f in "$bin"/*; do [ -x "$f" ] && echo "  $(basename "$f")"; done
  echo "Start one with: scripts/run.sh PROGRAM"
  exit 0
fi
name="$(echo "$1" | tr '[:upper:]' '[:lower:]')"
if [ ! -x "$bin/$name" ]; then
  echo "No program named '$1'. Run scripts/run.sh without a name to list them." >&2
  exit 2
fi
shift
exec "$bin/$name" "$@"
