# Shared by ./run, ./test and .ci/run, which set $root to the top of the checkout.

# install_packages run|test|tidy
install_packages() {
    local last='$' missing=() package sudo=()
    [ "$1" = run ] && last='/^\[test\]/'
    [ "$1" = test ] && last='/^\[tidy\]/'
    for package in $(sed -n "1,${last}p" "$root/packages.txt" | grep -v '^[#[]'); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing missing Debian packages${sudo:+ with sudo}: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}" >&2
}
