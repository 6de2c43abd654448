#!/usr/bin/env bash
# Builds Release and runs every benchmark: one user action at the largest
# model of each program, printed against the 16 ms of a frame. A window's
# action, with its refresh and repaint, must take at most a quarter of it,
# 4 ms, so that a busy machine still keeps within half a frame; a
# computation alone at most half, 8 ms. Then each program's start-up to its
# first painted window against an empty Qt window's, which it may exceed by
# a quarter.
#   scripts/bench.sh           measure, and fail when an action is over its
#                              limit or a start-up over 1.25 times the empty
#                              window's
#   scripts/bench.sh --smoke   run each benchmark once (CI), fail only on errors
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tm_install_packages
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
build="${TM_BENCH_BUILD:-$TM_ROOT/build/release}"
tm_build "$build" Release

smoke=0
[ "${1:-}" = "--smoke" ] && smoke=1
args=(--benchmark_color=false --benchmark_counters_tabular=false)
# A busy machine can slow one run down: the verdict takes the median of five,
# in CPU time (on an idle machine the same as the time on the clock).
if [ $smoke -eq 1 ]; then
  args+=(--benchmark_min_time=0.000001)
else
  args+=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
fi

status=0
for exe in "$build"/bench/*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  limit=4
  [ "$(basename "$exe")" = tm_bench ] && limit=8
  out="$("$exe" "${args[@]}" 2>&1)" || { echo "$out"; echo "$(basename "$exe") failed" >&2; exit 1; }
  if grep -q "ERROR OCCURRED" <<<"$out"; then
    echo "$out"
    echo "$(basename "$exe"): a benchmark reported an error" >&2
    exit 1
  fi
  # Name, time and unit, then the model's size from the counters.
  awk -v smoke=$smoke -v limit=$limit '
    $3 ~ /^(ns|us|ms|s)$/ && $5 ~ /^(ns|us|ms|s)$/ && (smoke || $1 ~ /_median$/) {
      name = $1; sub(/_median$/, "", name)
      t = $4; u = $5
      ms = (u == "ns") ? t / 1e6 : (u == "us") ? t / 1e3 : (u == "s") ? t * 1e3 : t
      model = ""
      for (i = 7; i <= NF; i++) model = model (model == "" ? "" : " ") $i
      verdict = smoke ? "(one run)" : (ms <= limit ? "within " limit " ms" : "OVER " limit " ms")
      printf "%-44s %9.3f ms  %5.1f%% of a 16 ms frame  %-12s %s\n", name, ms, 100 * ms / 16, verdict, model
      if (!smoke && ms > limit) over = 1
    }
    END { exit over }' <<<"$out" || status=1
done
if [ $smoke -eq 0 ]; then
  [ $status -eq 0 ] && echo "Every action within its limit." || echo "Some actions take longer than their limit." >&2
fi

# Start-up, under Xvfb when it is installed (the X server's start of a
# connection is part of every program's), else on the offscreen platform.
startup=("$build/bench/startup/tm_startup_bench")
[ $smoke -eq 1 ] && startup+=(--smoke)
startup+=("$build/bench/startup/libtm_first_paint_hook.so" "$build/bench/startup/tm_empty_window")
for p in waveform vector simplex darir truss gauss halvick ormandy quentor zephran; do startup+=("$build/bin/$p"); done
slow=0
xvfb_pid=""
if command -v Xvfb >/dev/null; then
  display=":$((100 + $$ % 800))"
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  echo "Start-up to the first paint under Xvfb:"
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "${startup[@]}" || slow=$?
else
  echo "Start-up to the first paint on the $QT_QPA_PLATFORM platform (no Xvfb):"
  "${startup[@]}" || slow=$?
fi
[ $slow -ge 2 ] && { echo "tm_startup_bench failed" >&2; exit 1; }
if [ $smoke -eq 0 ]; then
  [ $slow -eq 0 ] && echo "Every start-up within 1.25 times the empty window's." ||
    echo "Some programs start more than 1.25 times slower than the empty window." >&2
fi
[ $status -eq 0 ] && [ $slow -eq 0 ]
