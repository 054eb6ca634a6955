// A small two-board project for the board exports' tests: acts without stored labels, an
// empty slot, a titled slot without a card, a Note/List card, stacked cards and a "&" name.
import type { Card } from "@/cards/model";
import type { ExportBoard, ExportScene } from "../types";

export const NOW = new Date(2026, 2, 1, 12, 0, 0);

export function card(over: Partial<Card> = {}): Card {
  return {
    id: 101,
    name: "Ticking Clock",
    techniqueNumber: "T-12",
    categoryName: "Suspense",
    lensColor: "#ef4444",
    pacingDelta: "Acceleration",
    cognitiveLoad: "High",
    powerSuspense: 5,
    definition: "",
    ...over,
  };
}

const scene = (index: number, over: Partial<ExportScene> = {}): ExportScene => ({
  index,
  slot: null,
  title: null,
  note: null,
  status: null,
  location: null,
  chars: [],
  purpose: null,
  stacks: [],
  ...over,
});

export const LIST_NOTE = JSON.stringify({
  t: "check",
  i: [
    { x: "buy milk", c: true },
    { x: "", c: false },
  ],
});

export const BOARD_ONE: ExportBoard = {
  name: "Salt & Iron",
  notes: "A harbour story.\nTwo sisters.",
  actMarkers: [2],
  actLabels: null,
  scenes: [
    scene(0, {
      slot: card(),
      title: "The Storm",
      note: "<p>Rain on the <b>harbour</b>.</p><p>Line two\nstill two.</p>",
      status: "draft2",
      location: "Harbour",
      chars: ["Mara", "Ines"],
      purpose: { goal: "Reach the boat", conflict: "The tide", outcome: "" },
      stacks: [
        {
          slot: card({
            id: 102,
            name: "Mirror",
            techniqueNumber: "M-3",
            categoryName: "Echo",
            pacingDelta: "Static",
            cognitiveLoad: null,
            powerSuspense: 2,
          }),
          title: "",
          note: "<p>First line</p><p>Second line</p>",
          status: "draft3+done",
          location: "Quay",
          chars: ["Mara"],
        },
        { slot: null, title: null, note: null, status: "wip", location: null, chars: [] },
      ],
    }),
    scene(1, { title: "Quiet Morning", note: "<p></p><p> </p>", status: "wip" }),
    scene(2, {
      slot: card({
        id: -9,
        name: "Note/List",
        techniqueNumber: "",
        categoryName: "Note",
        lensColor: null,
        pacingDelta: null,
        cognitiveLoad: null,
        powerSuspense: null,
      }),
      note: LIST_NOTE,
    }),
    scene(3, {
      slot: card({
        id: 103,
        name: "Reversal",
        techniqueNumber: "R-1",
        categoryName: "Turn",
        lensColor: "#5b6abf",
        pacingDelta: "Deceleration",
        cognitiveLoad: "Low",
        powerSuspense: 3,
      }),
      status: "done",
    }),
    scene(4),
    scene(5, { title: "Tab\there", note: "Plain\r\nnote" }),
    scene(6),
  ],
};

export const BOARD_TWO: ExportBoard = {
  name: "Second Thread",
  notes: "",
  actMarkers: [],
  actLabels: null,
  scenes: [
    scene(0, { slot: card({ name: "Slow Burn", pacingDelta: null }), title: "Letters" }),
    scene(1),
  ],
};
