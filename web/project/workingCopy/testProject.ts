// Test fixture: a project document and a page that records what it was given.
import type { Board } from "../boardRecord";
import { readProjectFile, type LoadedProject } from "../projectLoad";
import type { StoredCustomTemplate } from "../projectFileTypes";
import type { InstallHost, InstalledProject } from "./installProject";

export function boardWithTexts(id: string, n: number): Board {
  return {
    id,
    name: `Board ${n}`,
    slotIds: [-1, -1],
    titles: [`Scene ${n}a`, `Scene ${n}b`],
    notes: [`<p>Text of board ${n}</p>`, null],
    slotStacks: [[-1, -9], null],
    stackNotes: [[`<p>Beat ${n}.1</p>`, `<p>Beat ${n}.2</p>`], null],
    slotPhotos: [{ dataUrl: `data:image/png;base64,slot${n}` }, null],
    stackPhotos: [[null, { dataUrl: `data:image/png;base64,stack${n}` }], null],
    chapterTitles: ["Track 1", null],
  };
}

export function projectOf(boards: Board[], extra: Record<string, unknown> = {}): LoadedProject {
  return readProjectFile({ version: 1, planners: boards, activeId: boards[0].id, ...extra });
}

export interface FakePage extends InstallHost {
  open: { projectId: string; boardIds: string[] } | null;
  applied: InstalledProject | null;
  library: StoredCustomTemplate[];
}

export function fakePage(): FakePage {
  const page: FakePage = {
    open: null,
    applied: null,
    library: [],
    openProject: () => page.open,
    templateLibrary: () => page.library,
    beginLoad: () => {},
    apply: async (p) => {
      page.applied = p;
      page.open = { projectId: p.projectId, boardIds: p.boards.map((b) => b.id) };
      if (p.customTemplates) page.library = p.customTemplates;
    },
  };
  return page;
}
