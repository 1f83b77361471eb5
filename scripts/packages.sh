# Debian packages of the project, and the step that installs the missing ones.
# Sourced by run.sh and test.sh.

# What building and running the program needs, and making its Debian
# package (scdoc renders the manual pages; gettext's msgfmt compiles the
# messages of qorvane-cli, its xgettext and msgcmp check them; cpack asks file
# and dpkg-shlibdeps; libical writes the iCalendar files of the calendar window
# and `qorvane-cli ics`).
QORVANE_RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-qpa-plugins libgl-dev
  libsqlite3-dev libsqlitecpp-dev libical-dev
  fonts-wqy-microhei qt6-translations-l10n
  scdoc gettext dpkg-dev file
)
# What the tests need on top (Xvfb: the start-up test runs the program under
# a private X server; xvfb-run, xauth and /usr/bin/time: the scripts of bench/;
# python3-icalendar reads the calendar files as another program would;
# locales: the definitions from which ensure_locale makes zh_CN.UTF-8).
QORVANE_TEST_PACKAGES=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils desktop-file-utils python3-icalendar
  lintian appstream groff-base man-db bash-completion
  xvfb xauth time locales
)

# ensure_packages PACKAGE...: installs what is missing with apt-get when running
# as root; otherwise prints the exact command and fails.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local command="apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo $command" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive $command
}

# ensure_locale NAME.UTF-8: makes the locale available where it is missing
# (qorvane-cli is tested in Chinese under zh_CN.UTF-8): when running as root,
# through /etc/locale.gen and locale-gen, so that the locales package keeps it
# when it regenerates its locales, or with localedef where there is no
# locale-gen; otherwise prints the exact command and fails.
ensure_locale() {
  local name="$1"
  local language="${name%%.*}" charmap="${name#*.}"
  local short="${language}.$(tr -d '-' <<<"${charmap,,}")"  # zh_CN.utf8, as locale -a writes it
  if locale -a 2>/dev/null | grep -qxF -e "$short" -e "$name"; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "The locale $name is missing. Make it with:" >&2
    echo "  sudo localedef -i $language -f $charmap $name" >&2
    return 1
  fi
  echo "Making the locale $name"
  if command -v locale-gen >/dev/null && [ -f /etc/locale.gen ]; then
    if grep -q "^# *$name $charmap\$" /etc/locale.gen; then
      sed -i "s/^# *$name $charmap\$/$name $charmap/" /etc/locale.gen
    elif ! grep -q "^$name $charmap\$" /etc/locale.gen; then
      echo "$name $charmap" >>/etc/locale.gen
    fi
    locale-gen --keep-existing >/dev/null
  else
    localedef -i "$language" -f "$charmap" "$name"
  fi
}
