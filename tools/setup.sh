# shellcheck shell=bash
# The set-up that run.sh, test.sh and .ci/run share. Source it from the repository's root.

# Prints the packages of one section of packages.txt.
packages_in() {
    awk -v wanted="[$1]" '/^\[/ { inside = ($1 == wanted); next } inside && /^[a-z0-9]/ { print $1 }' packages.txt
}

# Installs what is missing of one section of packages.txt.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Packages can only be installed for you on Debian and its relatives." >&2
        echo "Install your system's equivalents of the [$1] section of packages.txt, then run" >&2
        echo "    cmake --preset release && cmake --build --preset release && build/thistlecap" >&2
        return 1
    fi

    local package missing=() as_root=()
    for package in $(packages_in "$1"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Prints how many jobs to run at once: one for each core, as far as each can have a gigabyte.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1e6); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}

# build PRESET TARGET: configures and builds. Warnings are errors when CI is set.
build() {
    cmake --preset "$1" --log-level=WARNING -DTHISTLECAP_STRICT="${CI:-OFF}" >/dev/null
    cmake --build --preset "$1" --parallel "$(job_count)" --target "$2"
}
