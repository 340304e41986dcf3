# shellcheck shell=bash disable=SC2034
# The Debian and Ubuntu packages that the project uses. Sourced by run.sh and test.sh.

play_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev libglib2.0-dev libpugixml-dev
    libturbojpeg0-dev zenity
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
    python3 xvfb openbox xdotool wmctrl imagemagick vorbis-tools
)

# Installs those of the named packages that are not there yet.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian or Ubuntu system. Make sure that you have the likes of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
