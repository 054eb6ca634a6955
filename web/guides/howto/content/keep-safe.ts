import type { Guide } from "../model/guideTypes";

export const keepSafeGuide: Guide = {
  id: "keep-safe",
  title: "Keep your work safe",
  summary:
    "Autosave, automatic backups, and how to get back an earlier version of a project or of the board.",
  example:
    "Works on any project saved to a file. The pictures use a saved copy of **Hamlet (Play)**.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Hamlet (Play)**, then choose File ▸ **Save As…** (`Ctrl+Shift+S`) and give your copy a name, such as Hamlet.tlwp. An example is never written over, so this copy is the one your work goes into. Before it writes, the program shows **What this file includes**; everything ticked stays in the file, so leave it all ticked for your own copy.",
    },
    {
      id: "s02",
      text: "Click **Save**. The window's title now names **Hamlet.tlwp**, and from here on File ▸ **Save** (`Ctrl+S`) writes to it, showing **Saved** and the time for a moment in the bottom-left corner. Every save goes to a temporary file first and is then put in place in one step, so a crash leaves either the old file or the new one, never half of each.",
    },
    {
      id: "s03",
      text: "Autosave is on from the start. Change anything, such as a scene title, and a few seconds after you stop the file is saved and the corner shows **Autosaved**. If you keep on typing, File ▸ **Autosave** sets the longest gap allowed without a save, from **5 minutes** to **1 hour** (**10 minutes** unless you change it), or turns autosave **Off**.",
      noPicture: true,
    },
    {
      id: "s04",
      text: "Choose Talewright ▸ **Settings…** (`Ctrl+,`) and open **Autosave & Backup** to find the same choices in one place: **Save the open file automatically**, **Longest gap without a save** and **Spacing between backups**. File ▸ **Auto Backup** sets that spacing from the menu too, from every 10 minutes to every hour (every 20 minutes unless you change it).",
    },
    {
      id: "s05",
      text: "Backups are whole copies of the project kept on this computer: ten rolling copies spaced as you chose, plus the file as you opened it and a copy taken before any **Clear Track** or **Clear All**. To see them, choose File ▸ **Auto Backup** ▸ **Restore Earlier Version…**; each copy is listed with its kind, its time and its size.",
    },
    {
      id: "s06",
      text: "Click **Open as new file** beside the copy you want. It opens as an unsaved project named **Hamlet (restored).tlwp**, here with the first scene's old title back, and your original file is never changed or overwritten; if the open project has unsaved changes, the program asks about them first. Save the copy under a name of its own if you want to keep it.",
    },
    {
      id: "s07",
      text: "The board has a quicker history of its own. Each time its outline changes and then rests for a moment, the program records how it looked, labelled by what changed: retitle a scene, then choose File ▸ **History** to find **Edited title** above the **Initial snapshot**. Each board keeps its last twenty.",
    },
    {
      id: "s08",
      text: "Click **Restore** beside **Initial snapshot**. The board's outline goes back to how it was, each stack staying under its scene and everything tied to a card staying tied to it. The restore is itself an undo step, so `Ctrl+Z` takes it back if you change your mind.",
    },
    {
      id: "s09",
      text: "Backups take room on this computer. In **Restore Earlier Version…**, **Manage backups** lists every project that has copies here, with their number and size, and removes the ones you no longer need, always asking first; the open project's own copies are never removed there. Backups never leave this computer, so keep a copy of the file somewhere else as well.",
      noPicture: true,
    },
  ],
};
