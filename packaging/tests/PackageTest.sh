#!/usr/bin/env bash
# Checks the package that BuildPackage.sh made and unpacked into CHECK_DIR,
# as dpkg, lintian, a desktop and a shell user see it.
#
#   PackageTest.sh CASE CHECK_DIR BUILD_BIN_DIR
#
# CASE is one of the functions below; BUILD_BIN_DIR holds the build tree's
# own qorvane-cli, whose output the unpacked one must match.
set -euo pipefail
case_name=$1
check_dir=$(realpath "$2")
build_bin_dir=$3
root=$check_dir/root
package=$(echo "$check_dir"/qorvane_*.deb)
app_id=example.qorvane.Qorvane

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every file a user of the package needs, where Debian's tools look for it.
ContentsHoldEveryFile() {
  local contents
  contents=$(dpkg-deb --contents "$package")
  local expected=(
    "./usr/bin/qorvane -> ../lib/qorvane/qorvane"
    "./usr/bin/qorvane-cli -> ../lib/qorvane/qorvane-cli"
    ./usr/lib/qorvane/qorvane
    ./usr/lib/qorvane/qorvane-cli
    ./usr/lib/qorvane/libqorvane_browserpane.so
    ./usr/lib/qorvane/BrelmFile.dll
    ./usr/lib/qorvane/dream.dll
    "./usr/share/applications/$app_id.desktop"
    ./usr/share/icons/hicolor/scalable/apps/qorvane.svg
    ./usr/share/icons/hicolor/256x256/apps/qorvane.png
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/man/man1/qorvane.1.gz
    ./usr/share/man/man1/qorvane-cli.1.gz
    ./usr/share/man/zh_CN/man1/qorvane.1.gz
    ./usr/share/man/zh_CN/man1/qorvane-cli.1.gz
    ./usr/share/locale/zh_CN/LC_MESSAGES/qorvane-cli.mo
    ./usr/share/locale/zh/LC_MESSAGES/qorvane-cli.mo
    ./usr/share/bash-completion/completions/qorvane-cli
    ./usr/share/doc/qorvane/copyright
    ./usr/share/doc/qorvane/changelog.gz
    ./usr/share/lintian/overrides/qorvane
  )
  # "./usr/bin/qorvane -> ../lib/qorvane/qorvane": the path and a link's target.
  local paths
  paths=$(awk '{$1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print}' <<<"$contents")
  local missing=0 path
  for path in "${expected[@]}"; do
    if ! grep -qFx -- "$path" <<<"$paths"; then
      echo "missing from the package: $path" >&2
      missing=1
    fi
  done
  # Everything lies under /usr, owned by root, nothing writable by others.
  local outside
  outside=$(awk '$6 != "./" && $6 !~ /^\.\/usr\// {print $6}' <<<"$contents")
  [ -z "$outside" ] || fail "files outside /usr: $outside"
  local foreign
  foreign=$(awk '$2 != "root/root" {print $6}' <<<"$contents")
  [ -z "$foreign" ] || fail "not owned by root: $foreign"
  local writable
  writable=$(awk '$1 !~ /^l/ && substr($1, 9, 1) == "w" {print $6}' <<<"$contents")
  [ -z "$writable" ] || fail "writable by others: $writable"
  [ "$missing" -eq 0 ] || fail "the package lacks files (contents above)"
}

# dpkg-shlibdeps found the libraries the binaries link; added by hand are the
# runtime parts that no link shows. Every relation can be met on this machine
# (the run packages are installed), which is what `apt install ./qorvane_*.deb`
# needs here.
DependsAreComputedAndMet() {
  local depends recommends
  depends=$(dpkg-deb --field "$package" Depends)
  recommends=$(dpkg-deb --field "$package" Recommends)
  local relation
  for relation in 'libc6 (>= ' 'libqt6widgets6 (>= ' 'libqt6svg6 (>= ' 'libqt6printsupport6 (>= ' \
      'libqt6network6 (>= ' 'libqt6webenginewidgets6 (>= ' 'libsqlite3-0 (>= ' \
      'fonts-wqy-microhei | fonts-noto-cjk' 'libqt6webenginecore6-bin'; do
    [[ $depends == *"$relation"* ]] || fail "Depends lacks '$relation': $depends"
  done
  [[ $recommends == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n: $recommends"

  local group alternative met
  IFS=',' read -ra groups <<<"$depends, $recommends"
  for group in "${groups[@]}"; do
    met=0
    IFS='|' read -ra alternatives <<<"$group"
    for alternative in "${alternatives[@]}"; do
      alternative=$(awk '{print $1}' <<<"$alternative")
      if dpkg-query -W -f='${Status}' "$alternative" 2>/dev/null | grep -q 'install ok installed'; then
        met=1
      fi
    done
    [ "$met" -eq 1 ] || fail "no package of '$group' is installed here"
  done
}

# The unpacked qorvane-cli finds BrelmFile.dll and dream.dll beside its real
# path, through its link in bin/, started by path or through PATH and from
# any working directory, and prints what the build tree's qorvane-cli prints.
UnpackedCliFindsItsContentFiles() {
  local arguments
  for arguments in "sign 白羊座" "lunar 2008-02-07" "phone 13912345678"; do
    local expected actual
    # shellcheck disable=SC2086
    expected=$("$build_bin_dir/qorvane-cli" $arguments) || fail "build tree: qorvane-cli $arguments failed"
    # shellcheck disable=SC2086
    actual=$(cd / && "$root/usr/bin/qorvane-cli" $arguments) || fail "unpacked qorvane-cli $arguments failed"
    [ "$actual" = "$expected" ] || fail "unpacked qorvane-cli $arguments printed: $actual"
    # shellcheck disable=SC2086
    actual=$(cd "$check_dir" && PATH="$root/usr/bin:$PATH" qorvane-cli $arguments) ||
      fail "qorvane-cli $arguments through PATH failed"
    [ "$actual" = "$expected" ] || fail "qorvane-cli $arguments through PATH printed: $actual"
  done
  [[ $("$root/usr/bin/qorvane-cli" sign 白羊座 | head -1) == "您的星座为白羊座,经系统分析如下:" ]] ||
    fail "unexpected first line of the sign report"
  [[ $("$root/usr/bin/qorvane-cli" lunar 2008-02-07 | sed -n 2p) == "农历：正月初一" ]] ||
    fail "unexpected lunar date of 2008-02-07"
}

# The unpacked qorvane-cli finds its catalogue in the package's share/locale
# from its real path, however it is started: Chinese messages under a Chinese
# locale, English ones otherwise, the readings the same in both.
UnpackedCliSpeaksTheLocalesLanguage() {
  local program
  for program in "$root/usr/bin/qorvane-cli" "$root/usr/lib/qorvane/qorvane-cli"; do
    [[ $(cd / && LANG=zh_CN.UTF-8 "$program" --help | head -1) == "用法：qorvane-cli COMMAND [ARGUMENT...]" ]] ||
      fail "$program does not speak Chinese under zh_CN.UTF-8: $(LANG=zh_CN.UTF-8 "$program" --help | head -1)"
    [[ $(cd / && LANG=C.UTF-8 "$program" --help | head -1) == "Usage: qorvane-cli COMMAND [ARGUMENT...]" ]] ||
      fail "$program does not speak English under C.UTF-8"
    [[ $(cd / && LANG=zh_CN.UTF-8 "$program" lunar 2026/2/30 2>&1) == *"日期“2026/2/30”不存在"* ]] ||
      fail "$program gives no Chinese usage error under zh_CN.UTF-8"
  done
  local chinese english
  chinese=$(LANG=zh_CN.UTF-8 "$root/usr/bin/qorvane-cli" lunar 2026年2月17日) || fail "lunar failed under zh_CN.UTF-8"
  english=$(LANG=C.UTF-8 "$root/usr/bin/qorvane-cli" lunar 2026年2月17日) || fail "lunar failed under C.UTF-8"
  [ "$chinese" = "$english" ] || fail "the lunar reading differs between the locales"
}

# lintian finds no error and no warning beyond those the package overrides,
# each with its reason (packaging/lintian-overrides).
LintianFindsNothingUnexplained() {
  local report status=0
  # lintian warns on stderr when run as root; that note is not a finding.
  report=$(lintian --fail-on error,warning --no-tag-display-limit "$package" 2>/dev/null) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$report" >&2
    fail "lintian reported errors or warnings (above)"
  fi
  [ -z "$report" ] || echo "$report"
}

# The desktop entry and the metainfo, as software centres and menus read them.
DesktopMetadataIsValid() {
  local desktop=$root/usr/share/applications/$app_id.desktop
  local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
  desktop-file-validate "$desktop" || fail "desktop-file-validate failed"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed"

  grep -qx "<id>$app_id</id>" <(sed 's/^ *//' "$metainfo") || fail "the metainfo id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
  local binary
  for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo"); do
    [ -e "$root/usr/bin/$binary" ] || fail "the metainfo provides $binary, which the package lacks"
  done
  local exec icon
  exec=$(sed -n 's/^Exec=//p' "$desktop")
  [ -e "$root/usr/bin/${exec%% *}" ] || fail "the desktop entry starts '$exec', which the package lacks"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -e "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon' in the package"

  local keyword
  for keyword in 星座 运程 农历 万年历 生肖 节气 号码吉凶 网名; do
    grep -q "^Keywords\[zh_CN\]=\(.*;\)\?$keyword;" "$desktop" || fail "Keywords[zh_CN] lacks $keyword"
  done
  local version
  version=$(dpkg-deb --field "$package" Version)
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
}

"$case_name"
