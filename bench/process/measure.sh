#!/usr/bin/env bash
# Whole-process figures of the game: simulated frames per second of an autopilot day
# headless, the real-time factor of a headless lap, and the peak memory of the headless
# and the windowed game.
# Usage: bench/process/measure.sh [build folder]   (the windowed run needs DISPLAY)
# LAP_DAYS=N measures the lap over N days instead of 40.
set -euo pipefail
build="${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

report_field() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])" "$1" "$2"; }

"$build/washday" --headless --fixed-dt 0.0333 --autoplay --days 1 --frames 200000 \
  --data-dir "$work/headless" --report "$work/headless.json" >/dev/null 2>&1 || true
frames=$(report_field "$work/headless.json" frames)
wall=$(report_field "$work/headless.json" wall_seconds)
echo "autopilot day, headless: $frames frames in $wall s wall = $(python3 -c "print(round($frames / $wall))") simulated frames/s"
echo "peak memory, headless: $(report_field "$work/headless.json" peak_rss_mb) MB"

lap_days="${LAP_DAYS:-40}"
"$build/washday" --headless --fixed-dt 0.0333 --autoplay --days "$lap_days" --frames 2000000 \
  --data-dir "$work/lap" --report "$work/lap.json" >/dev/null 2>&1 || true
sim=$(report_field "$work/lap.json" sim_seconds)
wall=$(report_field "$work/lap.json" wall_seconds)
echo "headless lap of $lap_days days ($(report_field "$work/lap.json" days_completed) completed): $sim s simulated in $wall s wall = $(python3 -c "print(round($sim / $wall))")x real time"

if [[ -n "${DISPLAY:-}" ]]; then
  "$build/washday" --autoplay --frames 300 --data-dir "$work/window" --report "$work/window.json" >/dev/null 2>&1 || true
  echo "peak memory, windowed (300 frames at 30 fps): $(report_field "$work/window.json" peak_rss_mb) MB"
  echo "frame time, windowed: $(report_field "$work/window.json" frame_ms) ms"
else
  echo "windowed run skipped: no DISPLAY (run under xvfb-run)"
fi
