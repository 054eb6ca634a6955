#!/usr/bin/env bash
# Runs every benchmark and prints its figures, each against its goal or as a ratio.
# Not part of the tests.
set -eu
cd "$(dirname "$0")/.."
display() { xvfb-run -a -s '-screen 0 1600x1000x24' "$@"; }
for b in build/native/bench_*; do [ -x "$b" ] && { echo "== $b"; "$b"; }; done
echo "== start-up through WebDriver"
display node bench/startup.mjs 5
echo "== first screen and idle memory"
display node bench/idle.mjs 5
echo "== memory with a large project open"
display node bench/large-memory.mjs 3
echo "== large project"
display node bench/large-project.mjs 3
for b in bench/web/*.mjs; do [ -f "$b" ] && { echo "== $b"; node "$b"; }; done
