#!/bin/bash
# Runs the Windows installer under Wine in a fresh prefix: a silent install, the Start menu
# shortcut and the "Apps & features" entry, the installed program started from its shortcut
# (a stand-in xdg-open records what winebrowser is asked to open), then a silent uninstall that
# must leave the prefix as it found it.
#
#   wine_installer_test.sh <setup.exe> <assembled page> <version>
#
# As root the steps run as an unprivileged user from a sandbox in /tmp, as the launcher's Wine
# test does, so a clone in a 0700 folder works.
set -uo pipefail

readonly TEST_USER=65534

if [ $# -ne 3 ] || [ ! -f "$1" ] || [ ! -f "$2" ]; then
  echo "usage: $0 <setup.exe> <assembled page> <version>" >&2
  exit 2
fi
version=$3

if [ -z "${WINE_TEST_SANDBOX:-}" ]; then
  sandbox=$(mktemp -d /tmp/oxidation-numbers-setup-XXXXXX)
  trap 'rm -rf "$sandbox"' EXIT
  cp "$1" "$sandbox/setup.exe"
  cp "$2" "$sandbox/page.html"
  cp "$0" "$sandbox/wine_installer_test.sh"
  run=(env WINE_TEST_SANDBOX="$sandbox" bash "$sandbox/wine_installer_test.sh" "$sandbox/setup.exe"
       "$sandbox/page.html" "$version")
  if [ "$(id -u)" = 0 ]; then
    chown -R "$TEST_USER:$TEST_USER" "$sandbox"
    setpriv --reuid=$TEST_USER --regid=$TEST_USER --clear-groups "${run[@]}"
  else
    "${run[@]}"
  fi
  exit
fi

sandbox=$WINE_TEST_SANDBOX
cd "$sandbox"
record=$sandbox/record/opened
mkdir -p "$sandbox/home" "$sandbox/tmp" "$sandbox/bin" "$sandbox/record"
cat > "$sandbox/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >> "$record"
STUB
chmod 755 "$sandbox/bin/xdg-open"

export HOME=$sandbox/home
export TMPDIR=$sandbox/tmp
export WINEPREFIX=$sandbox/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES=mscoree=
export PATH=$sandbox/bin:$PATH
trap 'wineserver -k 2> /dev/null' EXIT

echo "# making the Wine prefix"
wine wineboot --init > /dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c
cp "$sandbox/setup.exe" "$drive_c/setup.exe"
win_user=$(wine cmd /c 'echo %USERNAME%' | tr -d '\r')
wineserver -w
user_dir=$drive_c/users/$win_user
install_dir=$user_dir/AppData/Local/Programs/Oxidation\ Numbers
win_install_dir="C:\\users\\$win_user\\AppData\\Local\\Programs\\Oxidation Numbers"
shortcut=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Oxidation\ Numbers.lnk
win_shortcut="C:\\users\\$win_user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Oxidation Numbers.lnk"
page_folder=$user_dir/AppData/Local/Halvorine/OxidationNumbers
readonly UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvorine.OxidationNumbers'

failures=0
pass() { echo "ok - $1"; }
fail() { echo "not ok - $1: $2"; failures=$((failures + 1)); }

# Every file and folder of the prefix's drive but the temporary folders, which Wine itself churns.
drive_listing() {
  (cd "$drive_c" && find . -path "./users/$win_user/Temp" -prune -o -path ./windows/temp -prune \
    -o -print | LC_ALL=C sort)
}
# reg prints its failure on the standard output, so only a found key's values are passed on.
uninstall_entry() {
  local values
  values=$(wine reg query "$UNINSTALL_KEY" 2> /dev/null) && tr -d '\r' <<< "$values"
}

drive_listing > "$sandbox/before"

wine 'C:\setup.exe' /S > /dev/null 2>&1
status=$?
wineserver -w
if [ $status -ne 0 ]; then fail "silent install" "exit status $status"; else pass "silent install"; fi

missing=()
for file in oxidation-numbers.exe README.txt LICENSE.txt Uninstall.exe; do
  [ -f "$install_dir/$file" ] || missing+=("$file")
done
if [ ${#missing[@]} -gt 0 ]; then
  fail "installed under LocalAppData\\Programs" "missing ${missing[*]}"
else
  pass "installed under LocalAppData\\Programs"
fi
if [ -f "$shortcut" ]; then pass "Start menu shortcut"; else fail "Start menu shortcut" "no $shortcut"; fi

entry=$(uninstall_entry)
wanted_values=(
  "DisplayName    REG_SZ    Oxidation Numbers"
  "DisplayVersion    REG_SZ    $version"
  "Publisher    REG_SZ    Halvorine Education"
  "DisplayIcon    REG_SZ    $win_install_dir\\oxidation-numbers.exe,0"
  "UninstallString    REG_SZ    \"$win_install_dir\\Uninstall.exe\""
  "QuietUninstallString    REG_SZ    \"$win_install_dir\\Uninstall.exe\" /S"
)
wrong=()
for value in "${wanted_values[@]}"; do
  grep -qxF "    $value" <<< "$entry" || wrong+=("${value%%    *}")
done
if [ -z "$entry" ]; then
  fail "uninstall entry" "no key $UNINSTALL_KEY"
elif [ ${#wrong[@]} -gt 0 ]; then
  fail "uninstall entry" "wrong or missing ${wrong[*]} in: $entry"
else
  pass "uninstall entry with name, version, icon, publisher and both uninstall commands"
fi

# Started from its shortcut, as a user would.
wine start "$win_shortcut" > /dev/null 2>&1
wineserver -w
for _ in $(seq 100); do
  [ -e "$record" ] && break
  sleep 0.1
done
page_url="file://$WINEPREFIX/dosdevices/c:/users/$win_user/AppData/Local/Halvorine/OxidationNumbers/HVE_Oxidation_Numbers.html"
if ! cmp -s "$sandbox/page.html" "$page_folder/HVE_Oxidation_Numbers.html"; then
  fail "the installed program writes the page" "no page in $page_folder"
elif [ "$(cat "$record" 2> /dev/null)" != "$page_url" ]; then
  fail "the installed program opens the page" "opened '$(cat "$record" 2> /dev/null)', wanted '$page_url'"
else
  pass "the installed program, started from its shortcut, writes and opens the page"
fi

wine "$win_install_dir\\Uninstall.exe" /S > /dev/null 2>&1
wineserver -w  # the uninstaller runs on from a copy in the temporary folder
drive_listing > "$sandbox/after"
if [ -n "$(uninstall_entry)" ]; then
  fail "silent uninstall" "the uninstall entry is still there"
elif ! diff "$sandbox/before" "$sandbox/after" > "$sandbox/left"; then
  fail "silent uninstall" "the prefix differs from before the install: $(cat "$sandbox/left")"
else
  pass "silent uninstall leaves no file, folder, page or uninstall entry behind"
fi

echo "# $failures failed"
[ $failures -eq 0 ]
