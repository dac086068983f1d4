# Sourced by the project's commands, so that each can fetch what it lacks.

# need_packages LIST [SECTION...]
# Installs the Debian packages that LIST names under the given [section] headings.
need_packages() {
    local list=$1 wanted missing=() package
    shift
    wanted=$(awk -v sections=" $* " '
        { sub(/#.*/, "") }
        /^\[/ { gsub(/[][ ]/, ""); chosen = index(sections, " " $0 " "); next }
        chosen && NF { print $1 }' "$list")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. You need the equivalents of:" >&2
        echo "   " $wanted >&2
        return
    fi

    for package in $wanted; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
