// Test helper shared by the unit and end-to-end round trips: every key of a saved project file
// (and every field of its boards) whose value differs from the file it was opened from.

/** The local calendar day as the word history keys it, "YYYY-MM-DD". */
const localDay = (d = new Date()) =>
  `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;

/**
 * A save writes the day's word total into each board's history, so no words slip to the next
 * day: an entry for today that the opened file did not have is the one addition it may make.
 */
function withoutTodaysWords(saved, want) {
  if (!Array.isArray(saved.planners)) return saved;
  const today = localDay();
  const planners = saved.planners.map((b, i) => {
    const history = b?.wordHistory;
    if (!history || !(today in history) || today in (want.planners[i]?.wordHistory ?? {})) return b;
    const { [today]: _, ...rest } = history;
    return { ...b, wordHistory: rest };
  });
  return { ...saved, planners };
}

/** "key: saved value" or "board i field: saved value" for each difference; `skip` keys aside. */
export function fileDifferences(savedFile, want, skip = new Set()) {
  const saved = withoutTodaysWords(savedFile, want);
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
