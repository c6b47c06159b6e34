# What the commands in this folder share. They source it; it is not run by itself.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() {
    printf '==> %s\n' "$*"
}

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# install_packages <package>...: installs those of the Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# How many compilers, linters or tests run side by side.
parallel_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# build <preset> [target]...: builds the targets, or everything, in build/<preset>.
build() {
    local preset=$1
    shift
    install_packages cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 libwine-dev googletest

    say "Building ${*:-everything} in build/$preset"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(parallel_jobs)" --target "${@:-all}"
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# start_wine <preset>: starts Wine in that build tree's own prefix, until the script ends, and registers the library.
start_wine() {
    local tree=build/$1
    export WINEPREFIX=$PWD/$tree/wine WINEDEBUG=-all
    # No offers to download .NET or a browser engine, no desktop menus, and no debugger for a crash to wait on.
    export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d'

    mkdir -p "$WINEPREFIX"
    trap stop_wine EXIT
    stop_wine
    # A server that stays up saves every program some seconds of start-up.
    wineserver -p
    [[ -e $WINEPREFIX/system.reg ]] || say "Making a Wine prefix in $tree/wine"
    # Wine's services inherit these streams; on a pipe they would keep its reader waiting.
    wine wineboot </dev/null >"$tree/wine.log" 2>&1 || fail "Wine did not start; see $tree/wine.log"

    say "Registering $tree/tarnel.dll and its ProgIDs"
    wine regsvr32 /s "$tree/tarnel.dll" || fail "regsvr32 could not register the library"
    wine regedit /s "$tree/progids.reg" || fail "regedit could not import the ProgIDs"
}
