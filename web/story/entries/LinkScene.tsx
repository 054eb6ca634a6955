// Scene links of an entry: the "+ Link scene" select and the chips of the linked cards.
import { linkSceneOptions, parseLinkValue, slotLabel, stackLabel } from "@/story/model/entryLists";
import type { SceneRefs } from "@/story/model/records";

export interface BoardTitles {
  slotTitles: (string | null)[];
  stackTitles?: ((string | null)[] | null)[];
  nonNullMask?: boolean[];
  /** Cards in each slot's stack. */
  stackCounts?: number[];
}

export function LinkSceneSelect({
  refs,
  titles,
  onAdd,
}: {
  refs: SceneRefs;
  titles: BoardTitles;
  onAdd: (slot: number, stack: number | null) => void;
}) {
  const opts = linkSceneOptions(
    refs,
    titles.slotTitles,
    titles.stackTitles,
    titles.nonNullMask,
    titles.stackCounts ?? [],
  );
  return (
    <select
      className="qx-link-scene"
      value=""
      onChange={(e) => {
        const v = parseLinkValue(e.target.value);
        if (v) onAdd(v.slot, v.stack);
      }}
    >
      <option value="">+ Link scene</option>
      {opts.map((o) => (
        <option key={o.value} value={o.value}>
          {o.label}
        </option>
      ))}
    </select>
  );
}

export function LinkedSceneChips({
  refs,
  titles,
  onOpen,
  onRemoveIndex,
}: {
  refs: SceneRefs;
  titles: BoardTitles;
  onOpen?: (slot: number) => void;
  onRemoveIndex?: (i: number) => void;
}) {
  const list = refs.sceneRefs ?? [];
  if (!list.length) return null;
  return (
    <div style={{ display: "flex", flexWrap: "wrap", gap: 4 }}>
      {list.map((slot, i) => {
        const k = refs.sceneRefStacks?.[i];
        const label =
          k != null
            ? `${stackLabel(titles.stackTitles, slot, k)} ↳`
            : slotLabel(titles.slotTitles, slot);
        return (
          <span key={`${slot}.${k}.${i}`} className="qx-scene-chip" style={CHIP}>
            <button type="button" title="Open scene" onClick={() => onOpen?.(slot)} style={FLAT}>
              {label} ↗
            </button>
            <button
              type="button"
              title="Remove link"
              onClick={() => onRemoveIndex?.(i)}
              style={FLAT}
            >
              ✕
            </button>
          </span>
        );
      })}
    </div>
  );
}

export const FLAT = {
  background: "none",
  border: "none",
  color: "inherit",
  cursor: "pointer",
  padding: "0 3px",
  font: "inherit",
} as const;
const CHIP = {
  display: "inline-flex",
  alignItems: "center",
  fontSize: 11,
  borderRadius: 10,
  background: "rgba(255,255,255,0.1)",
  padding: "1px 4px",
} as const;
