// The export dialog's formats, in tile order; only the first two can take every board.
export const EXPORT_FORMATS = [
  {
    id: "txt",
    title: "Plain Text",
    description: "Structured text with all scene data · purpose, characters, location, technique",
    allBoards: true,
  },
  {
    id: "opml",
    title: "OPML",
    description: "Export Structure · acts as folders, scenes as documents, stacks as children",
    allBoards: true,
  },
  {
    id: "pdf-data",
    title: "PDF · Data",
    description: "A4 portrait · scene grid with full technique, purpose, and character data",
    allBoards: false,
  },
  {
    id: "pdf-a4-visual",
    title: "PDF · A4 Visual",
    description: "A4 landscape · 8 cards per track with waveform",
    allBoards: false,
  },
  {
    id: "pdf-a3-visual",
    title: "PDF · A3 Visual",
    description: "A3 landscape · 12 cards per track with waveform",
    allBoards: false,
  },
  {
    id: "svg",
    title: "SVG Image",
    description: "Wave visualization · all three pacing channels",
    allBoards: false,
  },
  {
    id: "img-a4",
    title: "Image · A4",
    description: "A4 landscape SVG · cards and waveform tracks",
    allBoards: false,
  },
  {
    id: "img-a3",
    title: "Image · A3",
    description: "A3 landscape SVG · cards and waveform tracks",
    allBoards: false,
  },
] as const;

export type ExportFormat = (typeof EXPORT_FORMATS)[number]["id"];
export type ExportScope = "all" | "active";
