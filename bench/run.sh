#!/usr/bin/env bash
# Runs every benchmark and prints its figures. Not part of the tests.
set -eu
cd "$(dirname "$0")/.."
for b in build/native/bench_*; do [ -x "$b" ] && { echo "== $b"; "$b"; }; done
echo "== start-up"
xvfb-run -a -s '-screen 0 1600x1000x24' node bench/startup.mjs 5
for b in bench/web/*.mjs; do [ -f "$b" ] && { echo "== $b"; node "$b"; }; done
