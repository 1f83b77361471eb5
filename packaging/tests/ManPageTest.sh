#!/usr/bin/env bash
# Checks the manual pages of the unpacked package (see BuildPackage.sh).
#
#   ManPageTest.sh CASE CHECK_DIR SOURCE_DIR
#
# When a command or its --help changes, the page packaging/qorvane-cli.1.scd
# follows: HelpLinesAreInThePage names every help line the page lacks, and
# ExamplesPrintWhatTheyShow every example whose output changed.
set -euo pipefail
case_name=$1
check_dir=$(realpath "$2")
source_dir=$3
root=$check_dir/root
cli=$root/usr/bin/qorvane-cli
man_dir=$root/usr/share/man/man1
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The names of the commands, from the "Commands:" list of `qorvane-cli --help`.
commands() {
  "$cli" --help | awk '/^Commands:/ {on = 1; next} on && /^$/ {exit} on {print $1}'
}

# Both pages render with man and with groff, every warning on, without one.
PagesRenderWithoutWarnings() {
  local page warnings
  for page in qorvane.1.gz qorvane-cli.1.gz; do
    warnings=$(zcat "$man_dir/$page" | groff -ww -k -man -Tutf8 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
    warnings=$(MANWIDTH=80 man --warnings=all -l "$man_dir/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $page: $warnings"
    [ "$(MANWIDTH=80 man -l "$man_dir/$page" | wc -l)" -gt 20 ] || fail "man renders $page nearly empty"
  done
}

# Every line of `qorvane-cli --help` and of each command's --help is in the
# rendered page, in the same words. Lines are compared with their blanks
# collapsed and without a leading label such as "Usage:", which the page puts
# under its own headings; the page is rendered on one long line per
# paragraph, so that no word is broken.
HelpLinesAreInThePage() {
  local page
  page=$(zcat "$man_dir/qorvane-cli.1.gz" | groff -k -man -Tutf8 -P-cbou -rLL=5000n 2>/dev/null | tr -s ' \n' '  ')
  local missing=0 command line
  for command in "" $(commands); do
    while IFS= read -r line; do
      line=$(sed -E 's/^ *[A-Z][a-z]+( [a-z]+)?:( |$)//' <<<"$line" | tr -s ' ' | sed 's/^ //; s/ $//')
      [ -n "$line" ] || continue
      if [[ $page != *"$line"* ]]; then
        echo "qorvane-cli.1 lacks this line of 'qorvane-cli${command:+ $command} --help': $line" >&2
        missing=1
      fi
    done < <("$cli" $command --help)
  done
  [ "$missing" -eq 0 ] || fail "the manual page and --help differ: update packaging/qorvane-cli.1.scd"
}

# Every example of the page ("$ command" in a literal block, then its output)
# prints what the page shows, run with the unpacked qorvane-cli; and every
# command has one.
ExamplesPrintWhatTheyShow() {
  local source=$source_dir/packaging/qorvane-cli.1.scd
  local in_block=0 command="" failures=0 examples=""
  local -a shown=()
  run_example() {
    [ -n "$command" ] || return 0
    local actual expected
    actual=$(cd / && PATH="$root/usr/bin:$PATH" bash -c "$command" 2>&1) || true
    expected=$(printf '%s\n' "${shown[@]}")
    if [ "$actual" != "$expected" ]; then
      printf 'the example "%s" prints:\n%s\nbut the page shows:\n%s\n\n' "$command" "$actual" "$expected" >&2
      failures=1
    fi
    examples+="$command"$'\n'
    command=""
    shown=()
  }
  local line
  while IFS= read -r line; do
    if [[ $line == '```' ]]; then
      run_example
      in_block=$((1 - in_block))
    elif ((in_block)) && [[ $line == '$ '* ]]; then
      run_example
      command=${line#\$ }
    elif ((in_block)) && [ -n "$command" ]; then
      shown+=("$line")
    fi
  done <"$source"
  [ "$failures" -eq 0 ] || fail "examples of packaging/qorvane-cli.1.scd print something else"
  local name
  for name in $(commands); do
    grep -q "qorvane-cli $name\b" <<<"$examples" || fail "the page has no example of '$name'"
  done
}

"$case_name"
