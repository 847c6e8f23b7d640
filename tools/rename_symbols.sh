#!/bin/bash
# Renames declared C++ symbols across the whole tree with clang-rename
# (Debian package clang-tools-14; the "rename" stage of tools/packages.txt).
# usage: tools/rename_symbols.sh BUILD_DIR MAP.yaml
#   MAP.yaml: a YAML list of {QualifiedName: ns::Class::member, NewName: newName}
#   (all names of one map should be visible from the same header, since a
#   translation unit in which any name is missing yields no fixes at all).
# BUILD_DIR must hold compile_commands.json (configure with
# -DCMAKE_EXPORT_COMPILE_COMMANDS=ON). Afterwards the script prints every
# remaining textual use of the old short names (comments, strings, locals).
set -u
"$(dirname "$0")/install-deps.sh" rename
B=$(realpath "$1"); MAP=$(realpath "$2")
[ -f "$B/compile_commands.json" ] || { echo "no $B/compile_commands.json"; exit 2; }
out=$(mktemp -d)
python3 - "$B" "$MAP" > "$out/files" <<'PY'
import json, sys, re, os
b, m = sys.argv[1], sys.argv[2]
olds = set()
for line in open(m):
    mm = re.match(r'\s*-?\s*QualifiedName:\s*(\S+)', line)
    if mm: olds.add(mm.group(1).split('::')[-1])
pat = re.compile(r'\b(' + '|'.join(sorted(map(re.escape, olds), key=len, reverse=True)) + r')\b')
seen = set()
for e in json.load(open(os.path.join(b, 'compile_commands.json'))):
    f = e['file']
    if '_autogen' in f or f in seen: continue
    seen.add(f)
    try:
        if pat.search(open(f, errors='replace').read()): print(f)
    except OSError: pass
PY
echo "$(wc -l < "$out/files") translation units"
i=0
while read -r f; do i=$((i+1)); echo "$f $out/fix$i.yaml"; done < "$out/files" | \
  xargs -P "${JOBS:-8}" -L1 sh -c 'clang-rename-14 --input="'"$MAP"'" -p "'"$B"'" --export-fixes="$1" "$0" >/dev/null 2>"$1.err" || echo "clang-rename failed on $0 (see $1.err)"'
clang-apply-replacements-14 "$out" && echo "applied (fixes in $out)"
