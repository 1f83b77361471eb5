# Bash completion of qorvane-cli: the command names, each command's options,
# the sign names after `sign`, the section codes after `--section`, after
# `pair` its kinds and then the names of the kind, the dream book's
# categories after `dream --list`; after `ics` its kinds, the reminders after
# `--remind` and file names after `-o`.
# Installed as share/bash-completion/completions/qorvane-cli, where
# bash-completion loads it on the first Tab after "qorvane-cli". It asks
# nothing of qorvane-cli at Tab time: the lists below are the completion.
#
# _qorvane_cli_options is the one list of commands: each key is a command
# and its value that command's options (--help, which every command takes,
# is added below). A new command is one more line here.
# packaging/tests/CompletionTest.sh checks these lists against what
# `qorvane-cli --help`, each command's --help and `qorvane-cli sign` accept.
# Sourced by bash-completion inside a function, hence `declare -g`.

declare -gA _qorvane_cli_options=(
  [cal]="--no-color"
  [lunar]="--tsv"
  [terms]="--tsv"
  [number]=""
  [qq]=""
  [phone]=""
  [netname]=""
  [pinyin]="--whole --mark-unmapped --all-bytes --max --gbk --table"
  [sign]="--section"
  [dream]="--list"
  [chart]="--tsv"
  [pair]=""
  [ics]="--title --from --to --leap --remind --output"
)
# The options that take a value: nothing is offered for the value except
# where a list of choices follows.
declare -ga _qorvane_cli_value_options=(--max --section --title --from --to --remind --output -o)
declare -ga _qorvane_cli_signs=(白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 射手座 摩羯座 水瓶座 双鱼座)
declare -ga _qorvane_cli_sections=(0 1 2 3 4 6)
# `pair KIND FIRST SECOND`: the kinds, and the names each kind takes (an
# animal may also be a birth year or date, which are not offered).
declare -gA _qorvane_cli_pair_names=(
  [sign]="${_qorvane_cli_signs[*]}"
  [animal]="鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪"
  [blood]="A B O AB"
)
declare -ga _qorvane_cli_dream_categories=(人物 动物 植物 物品 活动 生活 自然 建筑 鬼神 其他)
declare -ga _qorvane_cli_ics_kinds=(birthday lunar festivals terms)
declare -ga _qorvane_cli_reminders=(none day before)

_qorvane_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  # "--section=0": bash splits at '=' (it is in COMP_WORDBREAKS), so the
  # option is two words back and the word being completed follows the '='.
  if [[ $cur == = ]]; then
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    cur=
  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi

  if ((COMP_CWORD == 1)); then
    if [[ $cur == -* ]]; then
      mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
    else
      mapfile -t COMPREPLY < <(compgen -W "${!_qorvane_cli_options[*]}" -- "$cur")
    fi
    return 0
  fi

  local command=${COMP_WORDS[1]}
  [[ -v _qorvane_cli_options[$command] ]] || return 0

  case $prev in
    --section)
      mapfile -t COMPREPLY < <(compgen -W "${_qorvane_cli_sections[*]}" -- "$cur")
      return 0
      ;;
    --remind)
      mapfile -t COMPREPLY < <(compgen -W "${_qorvane_cli_reminders[*]}" -- "$cur")
      return 0
      ;;
    --output | -o)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return 0
      ;;
    --max | --title | --from | --to) return 0 ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "${_qorvane_cli_options[$command]} --help" -- "$cur")
    return 0
  fi

  # `pair` takes a kind and two names of that kind.
  if [[ $command == pair ]]; then
    local -a given=()
    local i
    for ((i = 2; i < COMP_CWORD; i++)); do
      [[ ${COMP_WORDS[i]} != -* ]] && given+=("${COMP_WORDS[i]}")
    done
    if ((${#given[@]} == 0)); then
      mapfile -t COMPREPLY < <(compgen -W "${!_qorvane_cli_pair_names[*]}" -- "$cur")
    elif ((${#given[@]} <= 2)) && [[ -v _qorvane_cli_pair_names[${given[0]}] ]]; then
      mapfile -t COMPREPLY < <(compgen -W "${_qorvane_cli_pair_names[${given[0]}]}" -- "$cur")
    fi
    return 0
  fi

  # `dream --list` takes one category: offer them while none is given yet
  # (a WORD to look up is the user's own).
  if [[ $command == dream ]]; then
    local i listing=0 named=0
    for ((i = 2; i < COMP_CWORD; i++)); do
      case ${COMP_WORDS[i]} in
        --list) listing=1 ;;
        -*) ;;
        *) named=1 ;;
      esac
    done
    if ((listing == 1 && named == 0)); then
      mapfile -t COMPREPLY < <(compgen -W "${_qorvane_cli_dream_categories[*]}" -- "$cur")
    fi
    return 0
  fi

  # `sign` takes one name and `ics` one kind first: offer them while none is
  # given yet.
  if [[ $command == sign || $command == ics ]]; then
    local i word named=0
    for ((i = 2; i < COMP_CWORD; i++)); do
      word=${COMP_WORDS[i]}
      if [[ " ${_qorvane_cli_value_options[*]} " == *" $word "* ]]; then
        # Its value is the next word, or the one after a '='.
        [[ ${COMP_WORDS[i + 1]-} == = ]] && ((i++))
        ((i++))
      elif [[ $word != -* ]]; then
        named=1
      fi
    done
    if ((named == 0)) && [[ $command == sign ]]; then
      mapfile -t COMPREPLY < <(compgen -W "${_qorvane_cli_signs[*]}" -- "$cur")
    elif ((named == 0)); then
      mapfile -t COMPREPLY < <(compgen -W "${_qorvane_cli_ics_kinds[*]}" -- "$cur")
    fi
  fi
  return 0
}

complete -F _qorvane_cli qorvane-cli
