// What the motivation matrix overlay receives from the planner page.
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import type { CharRelTree, CmmState, MotivationEntry } from "@/story/model/records";

export type { CmmView } from "@/planner/screen/screenState";
import type { CmmView } from "@/planner/screen/screenState";

export interface MatrixProps {
  allChars: string[];
  charColors: Record<string, string>;
  charProfiles: Record<string, MotivationEntry[]>;
  onProfileChange: (name: string, entries: MotivationEntry[]) => void;
  cmmState: CmmState;
  onCmmChange: (s: CmmState) => void;
  onClose: () => void;
  onAddChar?: (name: string) => void;
  onAddOrphanScene: (spec: OrphanSceneSpec) => void;
  slotCharMotivations: Record<string, MotivationEntry[]>[];
  slotTitles: (string | null)[];
  onGoToSlot: (slot: number) => void;
  sceneChars: (string[] | null)[];
  chapterTitles: (string | null)[];
  relTreeState: CharRelTree;
  onRelTreeChange: (t: CharRelTree) => void;
  charPhotos: Record<string, string>;
  onCharPhotosChange: (map: Record<string, string>) => void;
  onCharPillOrderChange: (names: string[]) => void;
  requestedView: CmmView;
  /** The icon beside the title (the planner toolbar's matrix icon). */
  icon?: string;
}

export { characterColor as charColor } from "@/templates/characterPalette";

export const BTN = {
  background: "rgba(255,255,255,0.08)",
  border: "1px solid rgba(255,255,255,0.15)",
  color: "inherit",
  borderRadius: 6,
  padding: "4px 9px",
  cursor: "pointer",
  font: "inherit",
  fontSize: 12,
} as const;

export const PLAIN = {
  background: "none",
  border: "none",
  color: "inherit",
  cursor: "pointer",
  font: "inherit",
  padding: 0,
} as const;
