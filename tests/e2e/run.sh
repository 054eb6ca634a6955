#!/usr/bin/env bash
# Runs the end-to-end files one at a time on the display the caller gives (xvfb-run). The
# program is driven through real windows; a file that fails is run once more, and only a second
# failure fails the suite. Both runs' output stays in the log, so a file that wavers is seen.
set -u
cd "$(dirname "$0")/../.."
failed=()
wavered=()
for file in tests/e2e/*.test.mjs; do
  node --test --test-concurrency=1 "$file" && continue
  echo "# $file failed; running it once more"
  if node --test --test-concurrency=1 "$file"; then wavered+=("$file"); else failed+=("$file"); fi
done
[ ${#wavered[@]} -eq 0 ] || echo "# passed on a second run: ${wavered[*]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "# failed twice: ${failed[*]}"
  exit 1
fi
