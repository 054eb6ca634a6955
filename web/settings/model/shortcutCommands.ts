// The commands whose accelerators the writer may change, and the accelerators no row may take.

export type ShortcutSection =
  "View" | "Add" | "Characters" | "Navigate" | "File" | "Help" | "Writing";

export interface ShortcutCommand {
  /** A field of the stored shortcut configuration. */
  key: string;
  label: string;
  section: ShortcutSection;
}

const rows = (section: ShortcutSection, list: [string, string][]): ShortcutCommand[] =>
  list.map(([key, label]) => ({ key, label, section }));

export const SHORTCUT_COMMANDS: readonly ShortcutCommand[] = [
  ...rows("View", [
    ["view_locations", "Locations"],
    ["view_sq", "Story Questions"],
    ["view_kn", "Story Knowledge"],
    ["view_pp", "Plants & Payoffs"],
    ["view_timeline", "Story Timeline"],
    ["view_wc", "Word Count"],
    ["view_notes", "Notes"],
    ["view_pomodoro", "Sprint Timer"],
    ["view_starter", "Starter Beat Cards"],
    ["view_compact", "Cycle Card Height"],
    ["view_height_up", "Card Height: Taller"],
    ["view_height_down", "Card Height: Shorter"],
    ["view_spread_fan", "Stacks: Fan Out"],
    ["view_spread_stack", "Stacks: Stack"],
    ["view_waveform", "Waveform"],
    ["view_dashboard", "Dashboard"],
  ]),
  ...rows("Add", [
    ["add_board", "Board"],
    ["add_track", "Track"],
    ["add_char", "Character"],
    ["add_location", "Location"],
    ["add_pp", "Plant & Payoff"],
    ["add_sq", "Story Question"],
    ["add_kn", "Story Knowledge"],
    ["add_beat_before", "Beat Card Before"],
    ["add_beat_after", "Beat Card After"],
    ["add_beat_to_stack", "Add to Stack"],
  ]),
  ...rows("Characters", [
    ["char_profiles", "Profiles"],
    ["char_cmm_matrix", "Conflicts & Connections"],
    ["char_cmm_tree", "Character Map"],
  ]),
  ...rows("Navigate", [
    ["nav_planner", "Talewright"],
    ["nav_atlas", "Story Atlas"],
    ["nav_clinic", "The Clinic"],
    ["nav_index", "Index"],
  ]),
  ...rows("File", [["file_export", "Export"]]),
  ...rows("Help", [["help_probe", "Probe Search"]]),
  ...rows("Writing", [
    ["bw_focus", "Focus mode"],
    ["bw_notes", "Notes panel"],
    ["bw_context", "Scene Context"],
    ["bw_split", "Split View"],
    ["bw_typewriter", "Typewriter scroll"],
    ["bw_microrev", "Micro-Revision"],
    ["bw_tags", "Story Tags"],
  ]),
];

/** Sections in the order of their first row. */
export const SHORTCUT_SECTIONS: readonly ShortcutSection[] = [
  ...new Set(SHORTCUT_COMMANDS.map((c) => c.section)),
];

const digits = Array.from({ length: 10 }, (_, i) => `CmdOrCtrl+Control+${i}`);

/** Keys of the system, the editing commands, the fixed menu items and the saved views. */
export const RESERVED_ACCELERATORS: readonly string[] = [
  "CmdOrCtrl+Z",
  "CmdOrCtrl+Shift+Z",
  "CmdOrCtrl+X",
  "CmdOrCtrl+C",
  "CmdOrCtrl+V",
  "CmdOrCtrl+A",
  "CmdOrCtrl+N",
  "CmdOrCtrl+O",
  "CmdOrCtrl+S",
  "CmdOrCtrl+Shift+S",
  "CmdOrCtrl+Q",
  "CmdOrCtrl+H",
  "CmdOrCtrl+M",
  "CmdOrCtrl+W",
  "CmdOrCtrl+Comma",
  "CmdOrCtrl+Control+F",
  "CmdOrCtrl+Control+D",
  "CmdOrCtrl+Control+Q",
  ...digits,
  "CmdOrCtrl+Control+S",
  "CmdOrCtrl+Control+Shift+S",
  "CmdOrCtrl+Control+O",
  "CmdOrCtrl+Control+Comma",
  "CmdOrCtrl+Control+Shift+D",
  "CmdOrCtrl+Control+K",
  "CmdOrCtrl+Control+Z",
];

/**
 * Keys the planner page answers itself unless the menu carries them: giving one to another row
 * would silently end the page's shortcut. Each may stay on the row named beside it.
 */
export const PAGE_RESERVED: readonly { accelerator: string; owner: string | null }[] = [
  { accelerator: "CmdOrCtrl+Shift+D", owner: null },
  { accelerator: "CmdOrCtrl+K", owner: "help_probe" },
];

/** The beat writer acts on the key of these rows only, always with Ctrl and Super held. */
export const isWritingRow = (key: string) =>
  SHORTCUT_COMMANDS.some((c) => c.key === key && c.section === "Writing");
