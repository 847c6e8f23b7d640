#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages.txt for the given stages
# (e.g. "build" or "build test"), only when some are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(build)
missing=()
while read -r stage pkg; do
  [[ -z "${stage}" || "${stage}" == \#* ]] && continue
  for s in "${stages[@]}"; do
    if [[ "$s" == "$stage" ]]; then
      if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
      fi
    fi
  done
done < "$here/packages.txt"
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
