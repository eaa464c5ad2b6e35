# The steps that ./play and ./test share. They are run from the root of the project.

say() { printf '\n== %s\n' "$*"; }

die() {
    echo "$*" >&2
    exit 1
}

# One job to a core, but no more than the memory holds compilers for.
default_jobs() {
    local gigabytes cores
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    cores=$(nproc)
    echo $((cores < gigabytes ? cores : gigabytes))
}

JOBS=${JOBS:-$(default_jobs)}
[[ $JOBS =~ ^[1-9][0-9]*$ ]] || die "JOBS must be a number from 1 up, not \"$JOBS\"."

has_node() {
    command -v npm >/dev/null &&
        node -e 'process.exit(parseInt(process.versions.node) >= 18 ? 0 : 1)' 2>/dev/null
}

# missing_packages <purpose>...
missing_packages() {
    local purpose package
    for purpose in "$@"; do
        for package in $(sed -n "s/^$purpose //p" tools/setup/packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
                echo "$package"
        done
    done
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || die "There is no sudo here: install those packages as root."
        sudo "$@"
    fi
}

# install_packages <purpose>...
install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian: install the likes of tools/setup/packages.txt yourself"
        return
    fi
    local missing
    has_node || set -- "$@" node
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]} > 0)); then
        say "Installing ${missing[*]}"
        # One broken source of packages need not be one that these come from.
        as_root apt-get update || echo "Some package lists could not be refreshed." >&2
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install --yes --no-install-recommends "${missing[@]}"
    fi
    has_node || die "The node on the PATH is older than version 18, or has no npm."
}

install_node_modules() {
    local installed=node_modules/.installed-lock.json
    cmp -s package-lock.json "$installed" && return
    say "Installing the icons, fonts and drawing tools of package.json"
    npm ci --no-audit --no-fund --ignore-scripts
    cp package-lock.json "$installed"
}

build_assets() {
    install_node_modules
    say "Building the assets"
    node assets/build.js --jobs "$JOBS"
}

# The game and its rig, in the release build as it was last set up. A fresh build takes the options
# that ./test gives it, but for the tests, which add programs and change no other: so neither
# command recompiles what the other has built. Warnings fail it, as they fail every test run.
build_game() {
    say "Building the game"
    [[ -f build/release/CMakeCache.txt ]] ||
        cmake --preset release --log-level=WARNING -DTARNWICK_TESTS=OFF \
            -DTARNWICK_WARNINGS_AS_ERRORS=ON >/dev/null
    cmake --build --preset release --parallel "$JOBS" --target tarnwick tarnwick-dev
}

# build <preset>: with the tests, and warnings as errors.
build() {
    say "Building ($1)"
    cmake --preset "$1" --log-level=WARNING -DTARNWICK_TESTS=ON \
        -DTARNWICK_WARNINGS_AS_ERRORS=ON >/dev/null
    cmake --build --preset "$1" --parallel "$JOBS"
}
