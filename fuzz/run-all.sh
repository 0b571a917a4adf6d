#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each, starting from its seeds in
# fuzz/seeds/<target>/ (new inputs go to a scratch corpus; the seeds are never changed).
set -euo pipefail
build=${1:?build directory}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
# What the font library keeps for the whole process is not ours to free.
export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for target in "$build"/fuzz/fuzz_*; do
  [[ -x "$target" && -f "$target" ]] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds="$here/seeds/$name"
  dirs=("$corpus")
  # Every target starts from seeds of its own (hand-made inputs, or files the program wrote).
  if [[ -d "$seeds" ]]; then
    dirs+=("$seeds")
  else
    echo "== $name has no seeds in fuzz/seeds/$name: it starts from nothing" >&2
  fi
  echo "== $name for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "${dirs[@]}" 2>"$corpus.log"; then
    tail -n 60 "$corpus.log"
    echo "== $name FAILED"
    status=1
  else
    grep -E 'stat::number_of_executed_units|Done' "$corpus.log" | tail -n 2 || true
  fi
  rm -rf "$corpus" "$corpus.log"
done
exit $status
