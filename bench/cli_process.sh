#!/usr/bin/env bash
# Whole-process figures of qorvane-cli, each the median wall time of RUNS runs
# with the output to a file, and the median processor time (user + system,
# which suffers less when other work shares the machine): pinyin over 1,000 lines of 1,000 random GB2312
# characters (2 MB as GBK, 3 MB as UTF-8) for initials and whole syllables,
# lunar --tsv over 1900-2200 and over 1901-2050, cal for a year; and the program's start alone
# (--version). Compare the pinyin rates with BM_PinyinLines of pinyin_bench.
#   bench/cli_process.sh BUILD_DIR [RUNS]     (a Release build)
set -euo pipefail
build="$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)"
runs="${2:-21}"
cli="$build/bin/qorvane-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The same kind of text as BM_PinyinLines (its own random numbers): rows
# 0xB0-0xF7, cells 0xA1-0xFE, without the empty 0xD7FA-0xD7FE.
LC_ALL=C awk 'BEGIN {
  srand(1)
  for (l = 0; l < 1000; l++) {
    line = ""
    for (i = 0; i < 1000;) {
      r = 176 + int(rand() * 72); c = 161 + int(rand() * 94)
      if (r == 215 && c > 249) continue
      line = line sprintf("%c%c", r, c); i++
    }
    print line
  }
}' >"$work/gbk.txt"
iconv -f GBK -t UTF-8 "$work/gbk.txt" >"$work/utf8.txt"

# The processor time of the shell's finished children in FILE, as `times`
# wrote it, in microseconds. `times` runs in this shell and starts no process,
# so between two of its snapshots only the measured command has run.
children_cpu_us() {
  awk 'NR == 2 {
    split($1, u, /[ms]/); split($2, s, /[ms]/)
    printf "%d\n", ((u[1] + s[1]) * 60 + u[2] + s[2]) * 1000000
  }' "$1"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure NAME INPUT_FILE ARG...: prints the median in ms, and MB/s of the input.
measure() {
  local name="$1" input="$2"
  shift 2
  local walls=() cpus=() start end cpu_start cpu_end
  for _ in $(seq "$runs"); do
    times >"$work/before"
    start=${EPOCHREALTIME/./}
    "$cli" "$@" <"$input" >"$work/out" 2>/dev/null
    end=${EPOCHREALTIME/./}
    times >"$work/after"
    cpu_start=$(children_cpu_us "$work/before")
    cpu_end=$(children_cpu_us "$work/after")
    walls+=("$(( end - start ))")
    cpus+=("$(( cpu_end - cpu_start ))")
  done
  local us cpu bytes
  us=$(printf '%s\n' "${walls[@]}" | median)
  cpu=$(printf '%s\n' "${cpus[@]}" | median)
  bytes=$(stat -c %s "$input")
  if [ "$input" = /dev/null ]; then
    awk -v n="$name" -v us="$us" -v cpu="$cpu" -v out="$(stat -c %s "$work/out")" \
      'BEGIN { printf "%-34s %8.2f ms wall %8.2f ms cpu  %9d bytes out\n", n, us / 1000, cpu / 1000, out }'
  else
    awk -v n="$name" -v us="$us" -v cpu="$cpu" -v b="$bytes" \
      'BEGIN { printf "%-34s %8.2f ms wall %8.2f ms cpu  %5.0f MB/s wall %5.0f MB/s cpu\n", n, us / 1000, cpu / 1000, b / us, b / cpu }'
  fi
}

echo "qorvane-cli, median of $runs runs"
measure "--version (start alone)" /dev/null --version
measure "pinyin --gbk (initials)" "$work/gbk.txt" pinyin --gbk
measure "pinyin --whole --gbk" "$work/gbk.txt" pinyin --whole --gbk
measure "pinyin (UTF-8, initials)" "$work/utf8.txt" pinyin
measure "pinyin --whole (UTF-8)" "$work/utf8.txt" pinyin --whole
measure "lunar --tsv 1900-01-01 2200-12-31" /dev/null lunar --tsv 1900-01-01 2200-12-31
measure "lunar --tsv 1901-01-01 2050-12-31" /dev/null lunar --tsv 1901-01-01 2050-12-31
measure "cal 2008" /dev/null cal 2008
