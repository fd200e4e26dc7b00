#!/usr/bin/env bash
# Seeds for the file reader: the demo list in its full and its older form.
set -eu
out=$1
demo=build-fuzz/examples/demo.std
[ -f build/examples/demo.std ] && demo=build/examples/demo.std
if [ -f "$demo" ]; then
    cp "$demo" "$out/demo.std"
    head -c 297830 "$demo" >"$out/demo-older.std"
fi
