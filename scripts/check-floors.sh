#!/usr/bin/env bash
# Reports every include in src/ that does not point down, as docs/architecture.md describes.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A floor=([engine]=0 [server]=0 [rules]=1 [bridge]=1 [state]=2 [widgets]=3 [platform]=4
    [social]=5 [modes]=6 [table]=7 [trainers]=7 [menus]=8 [desktop]=9)

is_allowed() {
    local from=$1 header=$2 to=${2%%/*}
    case $header in
        SDL* | curl/*) [[ $from == engine || $from == desktop ]] ;;
        server/*) [[ $from == server || $from == desktop ]] ;;
        *) [[ $to == "$from" || ${floor[$to]:--1} -lt ${floor[$from]} ]] ;;
    esac
}

status=0
while IFS=: read -r file line text; do
    header=${text#*[\"<]}
    is_allowed "${file%%/*}" "${header%[\">]*}" && continue
    echo "src/$file:$line: this does not point down: $text"
    status=1
done < <(grep -rn '^#include' -- */)
exit $status
