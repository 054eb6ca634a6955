#!/usr/bin/env bash
# Runs every suite after a build and ends with one summary line.
set -u
cd "$(dirname "$0")/.."
ROOT=$PWD
passed=0
failed=0
suite() {
  local name=$1
  shift
  echo "=== $name"
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "=== $name FAILED"
  fi
}
suite "native unit tests" bash -c "cd '$ROOT/build/native' && ctest --output-on-failure -j\$(nproc)"
suite "web type check" bash -c "cd '$ROOT/web' && npx tsc --noEmit -p ."
suite "web unit tests" bash -c "cd '$ROOT/web' && npx vitest run"
suite "page tests" bash -c "cd '$ROOT/web' && node tests/pages/run.mjs"
suite "end-to-end tests" bash -c "cd '$ROOT' && xvfb-run -a -s '-screen 0 1600x1000x24' bash tests/e2e/run.sh"
echo "suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
