#!/usr/bin/env bash
# Checks the manual pages of the unpacked package (see BuildPackage.sh).
#
#   ManPageTest.sh CASE CHECK_DIR SOURCE_DIR
#
# When a command or its --help changes, the pages packaging/qorvane-cli.1.scd
# (English) and packaging/qorvane-cli.zh_CN.1.scd (Chinese) follow:
# HelpLinesAreInThePage and HelpLinesAreInTheChinesePage name every help line
# a page lacks, and ExamplesPrintWhatTheyShow every example whose output
# changed.
set -euo pipefail
case_name=$1
check_dir=$(realpath "$2")
source_dir=$3
root=$check_dir/root
cli=$root/usr/bin/qorvane-cli
man_root=$root/usr/share/man
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The names of the commands, from the "Commands:" list of `qorvane-cli --help`.
commands() {
  "$cli" --help | awk '/^Commands:/ {on = 1; next} on && /^$/ {exit} on {print $1}'
}

# Every page renders with man and with groff, every warning on, without one
# (a Chinese paragraph that groff could not break would warn here).
PagesRenderWithoutWarnings() {
  local page warnings
  for page in man1/qorvane.1.gz man1/qorvane-cli.1.gz zh_CN/man1/qorvane.1.gz zh_CN/man1/qorvane-cli.1.gz; do
    warnings=$(zcat "$man_root/$page" | groff -ww -k -man -Tutf8 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
    warnings=$(MANWIDTH=80 man --warnings=all -l "$man_root/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $page: $warnings"
    [ "$(MANWIDTH=80 man -l "$man_root/$page" | wc -l)" -gt 20 ] || fail "man renders $page nearly empty"
  done
}

# help_lines_in_page PAGE LOCALE SOURCE: every line of `qorvane-cli --help` and
# of each command's --help under LOCALE is in the rendered PAGE, in the same
# words. Lines are compared with their blanks collapsed and without a leading
# label such as "Usage:" or "用法：", which the page puts under its own
# headings; the page is rendered on one long line per paragraph, so that no
# word is broken.
help_lines_in_page() {
  local page_file=$1 locale=$2 source=$3
  local page
  page=$(zcat "$man_root/$page_file" | groff -k -man -Tutf8 -P-cbou -rLL=5000n 2>/dev/null | tr -s ' \n' '  ')
  local missing=0 command line
  for command in "" $(commands); do
    while IFS= read -r line; do
      line=$(sed -E 's/^ *[A-Z][a-z]+( [a-z]+)?:( |$)//; s/^ *(用法|命令|退出状态)：//' <<<"$line" | tr -s ' ' |
        sed 's/^ //; s/ $//')
      [ -n "$line" ] || continue
      if [[ $page != *"$line"* ]]; then
        echo "$page_file lacks this line of 'qorvane-cli${command:+ $command} --help' under $locale: $line" >&2
        missing=1
      fi
    done < <(LC_ALL=$locale "$cli" $command --help)
  done
  [ "$missing" -eq 0 ] || fail "the manual page and --help differ: update packaging/$source"
}

HelpLinesAreInThePage() {
  help_lines_in_page man1/qorvane-cli.1.gz C.UTF-8 qorvane-cli.1.scd
}

HelpLinesAreInTheChinesePage() {
  help_lines_in_page zh_CN/man1/qorvane-cli.1.gz zh_CN.UTF-8 qorvane-cli.zh_CN.1.scd
}

# Every example of each page ("$ command" in a literal block, then its
# output) prints what the page shows, run with the unpacked qorvane-cli under
# the page's locale; and every command has one in each page.
ExamplesPrintWhatTheyShow() {
  local failures=0 source locale
  for source in qorvane-cli.1.scd:C.UTF-8 qorvane-cli.zh_CN.1.scd:zh_CN.UTF-8; do
    locale=${source#*:}
    source=$source_dir/packaging/${source%%:*}
    local in_block=0 command="" examples=""
    local -a shown=()
    run_example() {
      [ -n "$command" ] || return 0
      local actual expected
      actual=$(cd / && LC_ALL=$locale PATH="$root/usr/bin:$PATH" bash -c "$command" 2>&1) || true
      expected=$(printf '%s\n' "${shown[@]}")
      if [ "$actual" != "$expected" ]; then
        printf 'the example "%s" of %s prints:\n%s\nbut the page shows:\n%s\n\n' "$command" "$source" "$actual" \
          "$expected" >&2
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
    local name
    for name in $(commands); do
      grep -q "qorvane-cli $name\b" <<<"$examples" || fail "$source has no example of '$name'"
    done
  done
  [ "$failures" -eq 0 ] || fail "examples of the manual pages print something else"
}

# `man qorvane-cli` and `man qorvane` show the Chinese page under a Chinese
# locale and the English one otherwise, with the package's manual tree as
# man's path (as /usr/share/man is; `man -M` would not look for languages).
ManShowsThePageOfTheLocale() {
  local page shown
  for page in qorvane qorvane-cli; do
    shown=$(LC_ALL=zh_CN.UTF-8 MANWIDTH=80 MANPATH=$man_root man "$page" 2>/dev/null | head -4)
    [[ $shown == *"用户命令"*"名称"* ]] || fail "man $page under zh_CN.UTF-8 shows: $shown"
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH=$man_root man "$page" 2>/dev/null | head -4)
    [[ $shown == *"User Commands"*"NAME"* ]] || fail "man $page under C.UTF-8 shows: $shown"
  done
}

"$case_name"
