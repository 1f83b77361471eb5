#!/usr/bin/env bash
# Checks the bash completion of the unpacked package (see BuildPackage.sh) as
# bash-completion loads it, and its lists against what qorvane-cli accepts.
#
#   CompletionTest.sh CASE CHECK_DIR
set -o pipefail
case_name=$1
check_dir=$(realpath "$2")
root=$check_dir/root
cli=$root/usr/bin/qorvane-cli
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# bash-completion as an interactive shell has it, looking for completions in
# the unpacked package's share/ only (and in no directory of this user's).
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion || fail "cannot load bash-completion"
export XDG_DATA_DIRS=$root/usr/share
BASH_COMPLETION_USER_DIR=$(mktemp -d)
trap 'rm -rf "$BASH_COMPLETION_USER_DIR"' EXIT
export BASH_COMPLETION_USER_DIR

# complete WORD... : the candidates, sorted, one a line, that Tab offers for
# the last WORD of "qorvane-cli WORD...", as bash would ask the completion.
complete_words() {
  local registration function
  registration=$(complete -p qorvane-cli 2>/dev/null) || {
    __load_completion qorvane-cli || fail "bash-completion finds no completion of qorvane-cli"
    registration=$(complete -p qorvane-cli) || fail "the completion does not register for qorvane-cli"
  }
  function=$(sed -n 's/.*-F \([^ ]*\) .*/\1/p' <<<"$registration")
  COMP_WORDS=(qorvane-cli "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" qorvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}

# expect_same WHAT EXPECTED ACTUAL
expect_same() {
  [ "$2" = "$3" ] || fail "$1: expected
$2
got
$3"
}

cli_commands() {
  "$cli" --help | awk '/^Commands:/ {on = 1; next} on && /^$/ {exit} on {print $1}' | sort
}

# bash-completion finds the script where the package puts it and registers a
# function for qorvane-cli.
LoadedByBashCompletion() {
  complete -p qorvane-cli >/dev/null 2>&1 && fail "qorvane-cli already has a completion before loading"
  __load_completion qorvane-cli || fail "bash-completion finds no completion under $XDG_DATA_DIRS"
  local registration
  registration=$(complete -p qorvane-cli) || fail "the completion does not register for qorvane-cli"
  [[ $registration == "complete -F "*" qorvane-cli" ]] || fail "unexpected registration: $registration"
}

# "qorvane-cli si<TAB>" gives sign; "qorvane-cli <TAB>" every command of
# `qorvane-cli --help`, and "-<TAB>" the program's options.
CompletesCommandNames() {
  expect_same "qorvane-cli si<TAB>" "sign" "$(complete_words si)"
  expect_same "qorvane-cli <TAB>" "$(cli_commands)" "$(complete_words "")"
  expect_same "qorvane-cli -<TAB>" "$(printf '%s\n' --help --version)" "$(complete_words -)"
  expect_same "qorvane-cli nosuch -<TAB>" "" "$(complete_words nosuch -)"
}

# "qorvane-cli COMMAND -<TAB>" gives the options of that command's --help.
CompletesEachCommandsOptions() {
  local command
  for command in $(cli_commands); do
    expect_same "qorvane-cli $command -<TAB>" \
      "$( ("$cli" "$command" --help | grep -oE -- '--[a-z][a-z-]*'; echo --help) | sort -u)" \
      "$(complete_words "$command" -)"
  done
  expect_same "qorvane-cli pinyin --m<TAB>" "$(printf '%s\n' --mark-unmapped --max)" "$(complete_words pinyin --m)"
  expect_same "qorvane-cli pinyin --max <TAB>" "" "$(complete_words pinyin --max "")"
}

# "qorvane-cli sign <TAB>" gives exactly the names that `sign` takes, and
# "--section <TAB>" exactly the codes it takes.
CompletesSignNamesAndSections() {
  local offered accepted
  offered=$(complete_words sign "")
  # The refusal of an unknown sign lists the names it takes.
  accepted=$("$cli" sign nosuch 2>&1 | sed -n 's/.*use one of //p' | tr ' ' '\n' | sort)
  [ -n "$accepted" ] || fail "qorvane-cli sign does not list its names"
  expect_same "qorvane-cli sign <TAB>" "$accepted" "$offered"
  expect_same "qorvane-cli sign 白<TAB>" "白羊座" "$(complete_words sign 白)"
  expect_same "qorvane-cli sign 白羊座 <TAB>" "" "$(complete_words sign 白羊座 "")"
  expect_same "qorvane-cli sign --section 0 <TAB>" "$accepted" "$(complete_words sign --section 0 "")"
  expect_same "qorvane-cli sign --section=0 <TAB>" "$accepted" "$(complete_words sign --section = 0 "")"

  offered=$(complete_words sign 白羊座 --section "")
  accepted=$(for code in 0 1 2 3 4 5 6 7 8 9; do
    "$cli" sign 白羊座 --section "$code" >/dev/null 2>&1 && echo "$code"
  done)
  expect_same "qorvane-cli sign 白羊座 --section <TAB>" "$accepted" "$offered"
  expect_same "qorvane-cli sign 白羊座 --section=<TAB>" "$accepted" "$(complete_words sign 白羊座 --section =)"
}

# "qorvane-cli pair <TAB>" gives the kinds that `pair` takes, and after a kind
# exactly the names it takes for that kind, twice, then nothing.
CompletesPairKindsAndNames() {
  local accepted kind
  accepted=$("$cli" pair nosuch 白羊座 天秤座 2>&1 | sed -n 's/.*use one of //p' | tr ' ' '\n' | sort)
  [ -n "$accepted" ] || fail "qorvane-cli pair does not list its kinds"
  expect_same "qorvane-cli pair <TAB>" "$accepted" "$(complete_words pair "")"
  expect_same "qorvane-cli pair an<TAB>" "animal" "$(complete_words pair an)"
  for kind in sign animal blood; do
    # The refusal of an unknown name lists the names of the kind (an animal's
    # list goes on with birth years and dates after a comma).
    accepted=$("$cli" pair "$kind" nosuch nosuch 2>&1 | sed -n 's/.*use one of //p' | sed 's/,.*//' |
      tr ' ' '\n' | sort)
    [ -n "$accepted" ] || fail "qorvane-cli pair $kind does not list its names"
    expect_same "qorvane-cli pair $kind <TAB>" "$accepted" "$(complete_words pair "$kind" "")"
    expect_same "qorvane-cli pair $kind X <TAB>" "$accepted" "$(complete_words pair "$kind" X "")"
    expect_same "qorvane-cli pair $kind X Y <TAB>" "" "$(complete_words pair "$kind" X Y "")"
  done
  expect_same "qorvane-cli pair sign 双<TAB>" "$(printf '%s\n' 双子座 双鱼座)" "$(complete_words pair sign 双)"
  expect_same "qorvane-cli pair nosuch <TAB>" "" "$(complete_words pair nosuch "")"
}

# "qorvane-cli dream --list <TAB>" gives exactly the categories that
# `dream --list` prints; nothing is offered for a WORD or after a category.
CompletesDreamCategories() {
  local accepted
  accepted=$("$cli" dream --list | sort)
  [ -n "$accepted" ] || fail "qorvane-cli dream --list lists no category"
  expect_same "qorvane-cli dream --list <TAB>" "$accepted" "$(complete_words dream --list "")"
  expect_same "qorvane-cli dream --list 动<TAB>" "动物" "$(complete_words dream --list 动)"
  expect_same "qorvane-cli dream --list 动物 <TAB>" "" "$(complete_words dream --list 动物 "")"
  expect_same "qorvane-cli dream <TAB>" "" "$(complete_words dream "")"
  expect_same "qorvane-cli dream 蛇 --list <TAB>" "" "$(complete_words dream 蛇 --list "")"
}

# "qorvane-cli ics <TAB>" gives exactly the kinds that `ics` takes, "--remind
# <TAB>" the reminders it takes, and "-o <TAB>" file names.
CompletesIcsKindsRemindersAndFiles() {
  local accepted
  # The refusal of an unknown kind lists the kinds it takes.
  accepted=$("$cli" ics nosuch 2>&1 | sed -n "s/.*use //p" | sed 's/,\| or / /g' | tr -s ' ' '\n' | sed '/^$/d' | sort)
  [ -n "$accepted" ] || fail "qorvane-cli ics does not list its kinds"
  expect_same "qorvane-cli ics <TAB>" "$accepted" "$(complete_words ics "")"
  expect_same "qorvane-cli ics --from 2026 <TAB>" "$accepted" "$(complete_words ics --from 2026 "")"
  expect_same "qorvane-cli ics f<TAB>" "festivals" "$(complete_words ics f)"
  expect_same "qorvane-cli ics terms <TAB>" "" "$(complete_words ics terms "")"

  accepted=$(for when in none day before later never 0; do
    "$cli" ics lunar 8 15 --from 2026 --to 2026 --remind "$when" >/dev/null 2>&1 && echo "$when"
  done | sort)
  expect_same "qorvane-cli ics lunar 8 15 --remind <TAB>" "$accepted" "$(complete_words ics lunar 8 15 --remind "")"
  expect_same "qorvane-cli ics lunar 8 15 --remind=<TAB>" "$accepted" "$(complete_words ics lunar 8 15 --remind =)"
  expect_same "qorvane-cli ics terms --from <TAB>" "" "$(complete_words ics terms --from "")"

  local folder
  folder=$(mktemp -d)
  touch "$folder/节日.ics"
  expect_same "qorvane-cli ics terms -o $folder/<TAB>" "$folder/节日.ics" "$(complete_words ics terms -o "$folder/")"
  expect_same "qorvane-cli ics terms --output $folder/<TAB>" "$folder/节日.ics" \
    "$(complete_words ics terms --output "$folder/")"
  rm -rf "$folder"
}

"$case_name"
