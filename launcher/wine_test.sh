#!/bin/bash
# Runs the Windows launcher under Wine in a fresh prefix and checks where the page lands and
# what the browser is asked to open. Wine's rundll32 url.dll,FileProtocolHandler hands an
# .html file to winebrowser, which calls xdg-open: a stand-in xdg-open records the URL.
#
#   wine_test.sh <oxidation-numbers.exe> <assembled page> <inherited_handles_probe.exe>
#
# Root ignores read-only files, even under Wine, so as root the cases run as an unprivileged
# user. Making a prefix takes seconds, so one prefix serves all the cases.
set -uo pipefail

readonly TEST_USER=65534

if [ $# -ne 3 ] || [ ! -f "$1" ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
  echo "usage: $0 <oxidation-numbers.exe> <assembled page> <inherited_handles_probe.exe>" >&2
  exit 2
fi
for tool in wine wineserver setpriv cmp; do
  if ! command -v "$tool" > /dev/null; then
    echo "wine_test: '$tool' is missing (Debian packages: wine, wine64, util-linux, diffutils)" >&2
    exit 2
  fi
done

if [ -z "${WINE_TEST_SANDBOX:-}" ]; then
  sandbox=$(mktemp -d /tmp/oxidation-numbers-wine-XXXXXX)
  trap 'rm -rf "$sandbox"' EXIT
  cp "$1" "$sandbox/oxidation-numbers.exe"
  cp "$2" "$sandbox/page.html"
  cp "$3" "$sandbox/inherited_handles_probe.exe"
  # The unprivileged user may not be able to enter the source tree (a clone in a 0700 folder),
  # so the script itself runs from the sandbox too.
  cp "$0" "$sandbox/wine_test.sh"
  if [ "$(id -u)" = 0 ]; then
    chown -R "$TEST_USER:$TEST_USER" "$sandbox"
    WINE_TEST_SANDBOX=$sandbox setpriv --reuid=$TEST_USER --regid=$TEST_USER --clear-groups \
      bash "$sandbox/wine_test.sh" "$sandbox/oxidation-numbers.exe" "$sandbox/page.html" "$sandbox/inherited_handles_probe.exe"
  else
    WINE_TEST_SANDBOX=$sandbox bash "$0" "$sandbox/oxidation-numbers.exe" "$sandbox/page.html" \
      "$sandbox/inherited_handles_probe.exe"
  fi
  exit
fi

sandbox=$WINE_TEST_SANDBOX
# Wine maps the working directory into the program's world and complains when it cannot enter it.
cd "$sandbox"
page=$sandbox/page.html
record=$sandbox/record/opened
mkdir -p "$sandbox/home" "$sandbox/tmp" "$sandbox/bin" "$sandbox/record"
sizes=$sandbox/record/sizes
cat > "$sandbox/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >> "$record"
stat -c %s "\${1#file://}" >> "$sizes" 2> /dev/null || echo unreadable >> "$sizes"
STUB
chmod 755 "$sandbox/bin/xdg-open"

export HOME=$sandbox/home
export TMPDIR=$sandbox/tmp  # Debian's Wine leaves wine-* folders in the temporary folder
export WINEPREFIX=$sandbox/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES=mscoree=  # no .NET: it is not needed and would be offered for download
export PATH=$sandbox/bin:$PATH
trap 'wineserver -k 2> /dev/null' EXIT

echo "# making the Wine prefix"
wine wineboot --init > /dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c
cp "$sandbox/oxidation-numbers.exe" "$drive_c/oxidation-numbers.exe"
win_user=$(wine cmd /c 'echo %USERNAME%' | tr -d '\r')
local_app_data="C:\\users\\$win_user\\AppData\\Local"
win_temp="C:\\users\\$win_user\\Temp"
readonly PAGE_NAME=HVE_Oxidation_Numbers.html

failures=0
pass() { echo "ok - $1"; }
fail() { echo "not ok - $1: $2"; failures=$((failures + 1)); }

# C:\a b\c -> the Unix file under drive_c
unix_path() { local p=${1#C:\\}; echo "$drive_c/${p//\\//}"; }
# C:\a b\c -> the URL that winebrowser hands to xdg-open, spaces and other characters
# percent-encoded as UTF-8
file_url() {
  local p=${1#C:\\}
  p=${p//\\//}
  node -e 'console.log(encodeURI(process.argv[1]))' "file://$WINEPREFIX/dosdevices/c:/$p"
}

fresh() {
  rm -rf "$(unix_path "$local_app_data")/Halvorine" "$(unix_path "$win_temp")/Halvorine" \
    "$(unix_path "$win_temp")/$PAGE_NAME" "$drive_c/cache dir" "$drive_c/here" "$drive_c/probe" "$record" \
    "$sizes" "$drive_c/"Łód*
}

# Runs the launcher through cmd, so that variables Wine would otherwise refill from its
# registry can be set first, and waits until every Wine process has ended.
#   launch_via_cmd <commands before> [redirection after]
launch_via_cmd() {
  wine cmd /c "$1C:\\oxidation-numbers.exe ${2:-}" > /dev/null 2>&1
  wineserver -w
}

# check <case> <Windows path of the page> [opened|not-opened]
check() {
  local name=$1 path=$2 expect=${3:-opened}
  if ! cmp -s "$page" "$(unix_path "$path")"; then
    fail "$name" "$path does not hold the assembled page"
    return
  fi
  if [ "$expect" = not-opened ]; then
    if [ -e "$record" ]; then fail "$name" "the browser was asked to open $(cat "$record")"; else pass "$name"; fi
    return
  fi
  local wanted
  wanted=$(file_url "$path")
  # winebrowser does not wait for xdg-open, so the record may come after Wine has ended.
  for _ in $(seq 100); do
    [ -e "$record" ] && break
    sleep 0.1
  done
  if [ ! -e "$record" ]; then
    fail "$name" "nothing was opened"
  elif [ "$(cat "$record")" != "$wanted" ]; then
    fail "$name" "opened '$(cat "$record")', wanted '$wanted'"
  else
    pass "$name"
  fi
}

cache_page="$local_app_data\\Halvorine\\OxidationNumbers\\$PAGE_NAME"
temp_page="$win_temp\\Halvorine\\OxidationNumbers\\$PAGE_NAME"
fallback="$win_temp\\$PAGE_NAME"

fresh
wine 'C:\oxidation-numbers.exe' > "$sandbox/printed" 2>&1
status=$?
wineserver -w
if [ $status -ne 0 ]; then fail "exit status" "$status"; else pass "exit status 0"; fi
check "page under LocalAppData\\Halvorine\\OxidationNumbers" "$cache_page"

fresh
wine 'C:\oxidation-numbers.exe' --help "two words" > /dev/null 2>&1
status=$?
wineserver -w
[ $status -eq 0 ] || fail "arguments" "exit status $status"
check "arguments change nothing" "$cache_page"

fresh
launch_via_cmd 'set LocalAppData=&& '
check "no LocalAppData: both sub-folders under the temporary folder" "$temp_page"

fresh
mkdir -p "$drive_c/cache dir"
launch_via_cmd 'set LocalAppData=C:\cache dir\&& '
check "LocalAppData with a space and a trailing backslash" "C:\\cache dir\\Halvorine\\OxidationNumbers\\$PAGE_NAME"

fresh
mkdir -p "$drive_c/here"
launch_via_cmd 'set LocalAppData=C:rel&& cd /d C:\here&& '
check "drive-relative LocalAppData: folders made where the page is written" \
  "C:\\here\\rel\\Halvorine\\OxidationNumbers\\$PAGE_NAME"

fresh
mkdir -p "$drive_c/cache dir"
launch_via_cmd 'set LocalAppData=C:\cache dir\stray\..&& '
if [ -e "$drive_c/cache dir/stray" ]; then
  fail "LocalAppData ending in ..: no stray folder" "the folder the .. leaves was made"
else
  check "LocalAppData ending in ..: no stray folder" "C:\\cache dir\\Halvorine\\OxidationNumbers\\$PAGE_NAME"
fi

fresh
mkdir -p "$(unix_path "$local_app_data")/Halvorine"
echo "in the way" > "$(unix_path "$local_app_data")/Halvorine/OxidationNumbers"
launch_via_cmd ''
check "product folder is a file: fallback in the temporary folder" "$fallback"
rm -f "$(unix_path "$local_app_data")/Halvorine/OxidationNumbers"

fresh
mkdir -p "$(unix_path "$local_app_data")/Halvorine/OxidationNumbers"
echo "kept" > "$(unix_path "$cache_page")"
chmod 444 "$(unix_path "$cache_page")"
launch_via_cmd ''
if [ "$(cat "$(unix_path "$cache_page")")" != kept ]; then
  fail "read-only page file" "the read-only file was overwritten"
else
  check "read-only page file: fallback in the temporary folder" "$fallback"
fi
chmod 644 "$(unix_path "$cache_page")"

fresh
launch_via_cmd 'set PATH=C:\nowhere&& '
check "no rundll32 on PATH: page written, nothing opened" "$cache_page" not-opened

fresh
mkdir -p "$drive_c/here"
cp "$drive_c/windows/system32/rundll32.exe" "$drive_c/here/rundll32.exe"
launch_via_cmd 'cd /d C:\here&& '
check "another rundll32 in the current directory: nothing opened" "$cache_page" not-opened

fresh
mkdir -p "$drive_c/here"
cp "$drive_c/windows/system32/rundll32.exe" "$drive_c/here/rundll32.exe"
launch_via_cmd 'set NoDefaultCurrentDirectoryInExePath=1&& cd /d C:\here&& '
check "NoDefaultCurrentDirectoryInExePath: the copy in the current directory is ignored" "$cache_page"

fresh
launch_via_cmd 'cd /d C:\windows\system32&& '
check "started from the system folder: its rundll32 is the match itself" "$cache_page"

# A profile path with characters outside every code page reaches the browser as it is.
fresh
mkdir -p "$drive_c/Łódź 中文 😀"
launch_via_cmd 'set LocalAppData=C:\Łódź 中文 😀&& '
check "LocalAppData holding Ł, 中 and an emoji" "C:\\Łódź 中文 😀\\Halvorine\\OxidationNumbers\\$PAGE_NAME"

# A page path beyond what the shell opens goes to the temporary folder, which it can open.
fresh
part=$(printf 'x%.0s' $(seq 146))
mkdir -p "$drive_c/Łód/$part/$part"
launch_via_cmd "set LocalAppData=C:\\Łód\\$part\\$part&& "
check "a 300-character LocalAppData: opened from the temporary folder" "$fallback"

# Runs at once over an older page must each open the whole new one, and none may fall back.
fresh
mkdir -p "$(unix_path "$local_app_data")/Halvorine/OxidationNumbers"
echo "older page" > "$(unix_path "$cache_page")"
runs=10
for _ in $(seq $runs); do wine 'C:\oxidation-numbers.exe' > /dev/null 2>&1 & done
wait
wineserver -w
for _ in $(seq 100); do
  [ "$(wc -l < "$sizes" 2> /dev/null || echo 0)" -ge $runs ] && break
  sleep 0.1
done
name="$runs runs at once each open the whole page"
wanted_size=$(stat -c %s "$page")
if [ "$(grep -c "^$wanted_size\$" "$sizes" 2> /dev/null)" != $runs ]; then
  fail "$name" "the openers saw sizes $(tr '\n' ' ' < "$sizes" 2> /dev/null), wanted $runs of $wanted_size"
elif [ "$(sort -u "$record")" != "$(file_url "$cache_page")" ]; then
  fail "$name" "some opened another page: $(sort -u "$record" | tr '\n' ' ')"
elif ls "$(unix_path "$local_app_data")/Halvorine/OxidationNumbers" | grep -qv "^$PAGE_NAME\$"; then
  fail "$name" "a temporary file was left beside the page"
else
  pass "$name"
fi

# The launcher's own standard output is a file here, and a handle the launcher inherited; the
# opener must be given the null device alone.
fresh
mkdir -p "$drive_c/probe"
cp "$sandbox/inherited_handles_probe.exe" "$drive_c/probe/rundll32.exe"
launch_via_cmd 'set HANDLE_PROBE_RECORD=C:\probe\handles.txt&& set PATH=C:\probe&& ' \
  '> C:\probe\launcher-output.txt'
handles=$drive_c/probe/handles.txt
name="the opener inherits the null device and no other handle of the launcher's"
if [ ! -e "$handles" ]; then
  fail "$name" "the probe standing in for rundll32 did not run"
elif grep -qi 'launcher-output' "$handles"; then
  fail "$name" "it was given the launcher's standard output"
elif ! grep -qi 'null' "$handles"; then
  fail "$name" "it was not given the null device"
else
  pass "$name"
fi

if [ -s "$sandbox/printed" ]; then fail "nothing printed" "$(head -c 200 "$sandbox/printed")"; else pass "nothing printed"; fi

echo "# $failures failed"
[ $failures -eq 0 ]
