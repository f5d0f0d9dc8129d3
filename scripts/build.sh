# Shared by ./run and ./test, which source it from the top of the tree.

# Installs those of packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    command -v dpkg-query >/dev/null || { echo "Not a Debian system: make sure that you have what packages.txt lists." >&2; return; }
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    # Each time, because this is also what renews the precompiled header after a system upgrade.
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" "$@"
}
