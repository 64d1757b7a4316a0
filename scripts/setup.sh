# Shared by the scripts at the top of the tree, which source it. Sets `root`.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [PACKAGE...]: those of packages.txt and any named besides.
install_missing_packages() {
    local package missing=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done < <(printf '%s\n' "$@" | cat "$root/packages.txt" - | grep -vE '^\s*(#|$)')
    ((${#missing[@]})) || return 0

    echo "Tavicard needs these Debian packages and will now install them: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    local preset=$1 folder=build
    shift
    [[ $preset == default ]] || folder=build/$preset
    cd "$root"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
)

run_tests() (
    cd "$root"
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --parallel "$(nproc)" --preset "$@"
)
