#!/usr/bin/env bash
# Whole-process figures of the game: simulated frames per second of an autopilot day
# headless, the real-time factor of a headless lap, the windowed start (exec to the first
# frame of "game", beyond the built-in waits, and the first frame of all; with the GL's
# shader cache and again without it, as on a fresh machine), the headless
# frames over 2 ms, the peak memory of the headless and the windowed game, and the
# windowed frame on the lap's densest day.
# Usage: bench/process/measure.sh [build folder]   (the windowed runs need DISPLAY)
# LAP_DAYS=N measures the lap over N days instead of 40; DENSE_DAY=N measures the windowed
# frame on day N instead of the lap's densest.
set -euo pipefail
build="${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The built-in waits of the start: the download scene's 2 s and the advert stand-in's 0.5 s.
waits=2.5
# The lap tests' fixed step: the autopilot's days are measured as those tests play them.
step=0.0333333

report_field() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])" "$1" "$2"; }
py() { python3 -c "$1"; }

"$build/washday" --headless --fixed-dt "$step" --autoplay --days 1 --frames 200000 \
  --data-dir "$work/headless" --report "$work/headless.json" >/dev/null 2>&1 || true
frames=$(report_field "$work/headless.json" frames)
wall=$(report_field "$work/headless.json" wall_seconds)
echo "autopilot day, headless: $frames frames in $wall s wall = $(py "print(round($frames / $wall))") simulated frames/s"
echo "frame phases, headless (medians, ms; the autopilot's work is in input): $(report_field "$work/headless.json" frame_phases_ms)"
echo "frames, headless (ms; over_2: how many took more than 2 ms): $(report_field "$work/headless.json" frame_ms)"
echo "peak memory, headless: $(report_field "$work/headless.json" peak_rss_mb) MB"

lap_days="${LAP_DAYS:-40}"
/usr/bin/time -f "%U %S" -o "$work/lap.cpu" "$build/washday" --headless --fixed-dt "$step" --autoplay \
  --days "$lap_days" --frames 2000000 --data-dir "$work/lap" --report "$work/lap.json" >/dev/null 2>&1 || true
sim=$(report_field "$work/lap.json" sim_seconds)
wall=$(report_field "$work/lap.json" wall_seconds)
cpu=$(py "print(sum(map(float, open('$work/lap.cpu').read().split())))")
echo "headless lap of $lap_days days ($(report_field "$work/lap.json" days_completed) completed): $sim s simulated in" \
  "$wall s wall = $(py "print(round($sim / $wall))")x real time ($(py "print(round($sim / $cpu))")x by CPU time)"
# The densest day of the lap, by the patches it began with: "day patches".
densest="${DENSE_DAY:-$(py "import json; d=max(json.load(open('$work/lap.json'))['days'], key=lambda d: d['patches']); print(d['day'], d['patches'])")}"
read -r day patches <<<"$densest"

# A fresh store in folder $1 whose progress stands at the start of day $2.
seed_day() {
  mkdir -p "$1"
  py "import sqlite3; db = sqlite3.connect('$1/store.db')
db.execute('CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID')
db.executemany('INSERT OR REPLACE INTO kv VALUES (?, ?)', [('check', 1), ('data_play_count', 1), ('data_day_index', $2 - 1)])
db.commit()"
}

# The densest day headless: the autopilot's cost (input) against the first day's above.
seed_day "$work/dense-headless" "$day"
"$build/washday" --headless --fixed-dt "$step" --autoplay --seconds 60 --data-dir "$work/dense-headless" \
  --report "$work/dense-headless.json" >/dev/null 2>&1 || true
echo "frame phases, headless, day $day${patches:+ ($patches patches)} (medians, ms):" \
  "$(report_field "$work/dense-headless.json" frame_phases_ms)"

if [[ -z "${DISPLAY:-}" ]]; then
  echo "windowed runs skipped: no DISPLAY (run under xvfb-run)"
  exit 0
fi
# The windowed start: exec to the first frame of "game" beyond the waits, and the start's frames.
# $1 names the run's files, $2 is added to its lines; the rest are set in its environment.
windowed_start() {
  local run="$1" name="$2"
  shift 2
  local start
  start=$(py "import time; print(time.time())")
  env "$@" "$build/washday" --autoplay --seconds 5 --data-dir "$work/window-$run" --report "$work/window-$run.json" \
    >/dev/null 2>&1 || true
  local report="$work/window-$run.json"
  local game_at first_at
  game_at=$(py "import json; print(json.load(open('$report'))['first_frame_at'].get('game', 0))")
  first_at=$(py "import json; print(min(json.load(open('$report'))['first_frame_at'].values()))")
  echo "windowed boot$name: the first frame $(py "print(round(($first_at - $start) * 1000))") ms after exec"
  echo "windowed start$name: first frame of \"game\" $(py "print(round(($game_at - $start - $waits) * 1000))") ms after" \
    "exec beyond the ${waits} s of waits"
  # The longest frame of the start: usually the first game frame, which builds the day.
  echo "frames, windowed start$name (ms; the max is usually the first game frame): $(report_field "$report" frame_ms)"
}
windowed_start warm ""
echo "peak memory, windowed (5 s): $(report_field "$work/window-warm.json" peak_rss_mb) MB"
# As on a fresh machine: the GL's shader cache unused, so every shader is built in the run.
windowed_start cold ", cold shader cache" MESA_SHADER_CACHE_DISABLE=true

# The densest day, windowed.
seed_day "$work/dense" "$day"
"$build/washday" --autoplay --seconds 20 --data-dir "$work/dense" --report "$work/dense.json" >/dev/null 2>&1 || true
echo "windowed frame on day $day${patches:+ ($patches patches)}: $(report_field "$work/dense.json" frame_ms) ms;" \
  "draw calls $(report_field "$work/dense.json" draw_calls)"
