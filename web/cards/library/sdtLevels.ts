import { SDT, type SdtStep } from "@/cards/model/sdt";

export interface SdtLevel {
  label: string;
  description: string;
}

/** What each step of each scale means, step 3 first. */
export const SDT_LEVELS: Readonly<
  Record<"S" | "D" | "T", readonly [SdtLevel, SdtLevel, SdtLevel]>
> = {
  S: [
    {
      label: "Acceleration",
      description: "Drives the story forward — raises urgency and shortens beats",
    },
    { label: "Static", description: "Holds the pace — sustains momentum without pushing forward" },
    {
      label: "Deceleration",
      description: "Slows the story — creates space for reflection or weight",
    },
  ],
  D: [
    {
      label: "High",
      description: "Dense — demands close attention and active processing from the reader",
    },
    { label: "Medium", description: "Balanced — accessible without being effortless" },
    { label: "Low", description: "Light — easy to absorb, lets the story breathe" },
  ],
  T: [
    { label: "High", description: "Strong suspense — holds the reader in tight anticipation" },
    { label: "Medium", description: "Builds unease — adds pressure without full suspense" },
    { label: "Low", description: "Minimal tension — grounds rather than pressurises the scene" },
  ],
};

export interface SdtRow extends SdtLevel {
  key: "S" | "D" | "T";
  name: string;
  color: string;
  step: SdtStep;
}

const clampStep = (v: unknown): SdtStep =>
  typeof v === "number" && Number.isInteger(v) && v >= 1 && v <= 3 ? (v as SdtStep) : 0;

/** The badge's rows: one per scale whose step is above 0, in Speed, Demand, Tension order. */
export function sdtRows(speed: unknown, demand: unknown, tension: unknown): SdtRow[] {
  const steps = { S: clampStep(speed), D: clampStep(demand), T: clampStep(tension) };
  return (["S", "D", "T"] as const)
    .filter((k) => steps[k] > 0)
    .map((k) => ({
      key: k,
      name: SDT[k].name,
      color: SDT[k].color,
      step: steps[k],
      ...SDT_LEVELS[k][3 - steps[k]],
    }));
}

/** Lit segments of a five-segment power bar; powers run 1 to 10, so anything above 5 fills it. */
export function powerSegments(power: unknown): number | null {
  if (typeof power !== "number" || !Number.isFinite(power)) return null;
  return Math.max(0, Math.min(5, Math.round(power)));
}

/** Three dots of one scale column, top first: dot k is filled when 2 − k < step. */
export function dotColumn(step: SdtStep): boolean[] {
  return [0, 1, 2].map((k) => 2 - k < step);
}
