// Test helper shared by the unit and end-to-end round trips: every key of a saved project file
// (and every field of its boards) whose value differs from the file it was opened from.

/** "key: saved value" or "board i field: saved value" for each difference; `skip` keys aside. */
export function fileDifferences(saved, want, skip = new Set()) {
  const out = [];
  const text = (v) => JSON.stringify(v)?.slice(0, 300);
  const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  for (const k of new Set([...Object.keys(want), ...Object.keys(saved)])) {
    if (skip.has(k) || k === "planners") continue;
    if (!same(saved[k], want[k])) out.push(`${k}: ${text(saved[k])}`);
  }
  const boards = Array.isArray(saved.planners) ? saved.planners : [];
  if (boards.length !== want.planners.length) out.push(`planners: ${boards.length} boards`);
  want.planners.forEach((board, i) => {
    const got = boards[i] ?? {};
    for (const f of new Set([...Object.keys(board), ...Object.keys(got)]))
      if (!same(got[f], board[f])) out.push(`board ${i + 1} ${f}: ${text(got[f])}`);
  });
  return out;
}
