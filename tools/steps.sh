# The steps that ./play, ./test and .ci/run are made of. They leave the working directory alone, so that a
# relative path given to the game means what the caller meant.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

step() {
    printf '\n== %s\n' "$1"
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install what packages.txt lists by hand." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        if [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) != ?i* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    if ((EUID != 0)); then
        as_root=(sudo)
    fi
    step "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() (
    local preset=$1
    shift
    cd "$root"
    step "Configuring ($preset)"
    cmake --preset "$preset" --log-level=WARNING
    step "Building: $*"
    cmake --build --preset "$preset" --parallel "$jobs" --target "$@"
)

# run_tests BUILD_FOLDER [CTEST_ARGUMENT...]
run_tests() {
    local folder=$1
    shift
    step "Testing"
    ctest --test-dir "$folder" --parallel "$jobs" --timeout 600 --no-tests=error --output-on-failure \
        --no-label-summary --progress "$@"
}

# sources FIND_TEST...
sources() {
    find "$root"/{engine,game,hosts,tools,tests,bench} \( "$@" \) -print0
}

check_format() {
    step "Checking the formatting"
    sources -name '*.cpp' -o -name '*.h' | xargs -0 -n 50 -P "$jobs" clang-format-16 --dry-run --Werror
}

check_tidy() {
    step "Running clang-tidy"
    # The compile commands are GCC's, and name a warning that clang does not know.
    sources -name '*.cpp' | xargs -0 -n 1 -P "$jobs" clang-tidy-16 -p "$root/build" --quiet \
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
}
