#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need; does nothing when all
# are there. Fails, naming them, when a tool is still missing afterwards.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-multimedia-dev
    libgif-dev libgtest-dev libgmock-dev libbenchmark-dev libacl1-dev
    clang clang-format libclang-rt-14-dev
    fonts-dejavu-core fonts-liberation
    xvfb xauth
    hunspell hunspell-sv hunspell-en-us hunspell-de-de hunspell-fr hunspell-es
    apertium-eng-spa lttoolbox dict-freedict-deu-eng
)

# The commands the build and the tests run, each with the package that brings it. A command
# that is gone while dpkg still lists its package gets the package installed again.
declare -A tools=(
    [c++]=build-essential [cmake]=cmake [ninja]=ninja-build [pkg-config]=pkg-config
    [git]=git [clang++]=clang [clang-format]=clang-format
    [hunspell]=hunspell [lt-proc]=lttoolbox
)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
broken=()
for tool in "${!tools[@]}"; do
    if ! command -v "$tool" >/dev/null 2>&1 && installed "${tools[$tool]}"; then
        broken+=("${tools[$tool]}")
    fi
done

if [ ${#missing[@]} -gt 0 ] || [ ${#broken[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    echo "Installing: ${missing[*]} ${broken[*]}"
    "${apt[@]}" update -q
    [ ${#missing[@]} -eq 0 ] ||
        "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
    [ ${#broken[@]} -eq 0 ] ||
        "${apt[@]}" install -y -q --no-install-recommends --reinstall "${broken[@]}"
fi

absent=()
for tool in "${!tools[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || absent+=("$tool")
done
if [ ${#absent[@]} -gt 0 ]; then
    echo "install-deps: still missing after the install: ${absent[*]}" >&2
    exit 1
fi
