# Shared set-up for the project's scripts: installs what is missing, never what is present.
# Sourced, not run.

REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are not installed yet, updating the package lists once.
ensure_apt_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  if [ -z "${APT_UPDATED:-}" ]; then
    as_root apt-get update -qq
    APT_UPDATED=1
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# Installs the pinned npm packages from the lock file when they are missing or stale.
ensure_npm_packages() {
  local stamp="$REPO_ROOT/node_modules/.package-lock.json"
  if [ -f "$stamp" ] && [ "$stamp" -nt "$REPO_ROOT/package-lock.json" ]; then return 0; fi
  echo "Installing npm packages from package-lock.json"
  (cd "$REPO_ROOT" && npm ci --no-audit --no-fund)
}

# Node.js may come from outside Debian (with npm inside it), so it is judged by its commands.
build_packages() {
  local pkgs=(cmake ninja-build g++ librsvg2-bin icoutils)
  command -v node >/dev/null || pkgs+=(nodejs)
  command -v npm >/dev/null || pkgs+=(npm)
  echo "${pkgs[@]}"
}

PACKAGE_PACKAGES=(g++-mingw-w64-x86-64-posix nsis dpkg-dev zip)
TEST_PACKAGES=(libgtest-dev libgmock-dev chromium wine64 "${PACKAGE_PACKAGES[@]}"
  desktop-file-utils appstream unzip poppler-utils)
