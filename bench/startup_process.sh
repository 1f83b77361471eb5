#!/usr/bin/env bash
# Whole-process start-up under X (Xvfb, Mesa's software OpenGL driver): for
# each kind of window, the median wall time of RUNS fresh processes from start
# to the first idle event loop (they end there), and the median of their peak
# resident memory as /usr/bin/time -v reports it; then the program itself at
# rest, with the shipped banner host, and whether an OpenGL driver is mapped.
#   bench/startup_process.sh BUILD_DIR [RUNS]     (a Release build with -DQORVANE_BENCH=ON)
set -euo pipefail
build="$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)"
runs="${2:-7}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
bench="$build/bin/startup_bench"
program="$build/bin/qorvane"
time_log="$(mktemp)"
trap 'rm -f "$time_log"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One child of startup_bench: prints "ms MiB".
run_child() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$time_log" "$bench" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  local kib
  kib=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$time_log")
  echo "$(( (end - start) / 1000 )) $kib" | awk '{ printf "%.1f %.1f\n", $1 / 1000, $2 / 1024 }'
}

printf '%-14s %10s %10s   (median of %d runs under Xvfb)\n' "window" "start ms" "peak MiB" "$runs"
for child in bare text text-shared main main-shared; do
  times=(); peaks=()
  for _ in $(seq "$runs"); do
    read -r ms mib < <(run_child "--cold-$child")
    times+=("$ms"); peaks+=("$mib")
  done
  printf '%-14s %10s %10s\n' "$child" "$(printf '%s\n' "${times[@]}" | median)" \
    "$(printf '%s\n' "${peaks[@]}" | median)"
done

# The program as shipped, three seconds after its start: resident memory now
# and at its peak, and the OpenGL driver files mapped (none is the aim).
"$program" >/dev/null 2>&1 &
pid=$!
sleep 3
rss=$(awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
hwm=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
drivers=$(awk '$6 ~ /\/dri\/|_dri\.so|libLLVM|libGLX_|libEGL_|libgallium|libnvidia-/ { print $6 }' "/proc/$pid/maps" |
  sort -u | xargs -r -n1 basename | paste -sd' ' -)
kill "$pid"
wait "$pid" 2>/dev/null || true
echo
echo "qorvane at rest after 3 s: ${rss} MiB resident (peak ${hwm} MiB); OpenGL driver mapped: ${drivers:-none}"
