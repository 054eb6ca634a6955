import type { Guide } from "../model/guideTypes";

export const editorGuide: Guide = {
  id: "editor",
  title: "Send to your editor and back",
  summary: "Send a Word copy to your editor, then bring their tracked changes back scene by scene.",
  example: "Uses your own Novel project, or a saved copy of **The Wizard of Oz (Novel)**.",
  steps: [
    {
      id: "s01",
      text: "Open your Novel project from its file. To follow along, open File ▸ **Story Examples** ▸ **The Wizard of Oz (Novel)** and save a copy with File ▸ **Save As…**: a review copy is recorded in its project file, so a project that has never been saved cannot be sent for review.",
    },
    {
      id: "s02",
      text: "Choose File ▸ **Compile for Review…**. It opens the compile dialog set to Word, with **How this works** at its foot: the copy is an ordinary Word document, each scene in it is invisibly marked so that an edited copy can be matched back later, and your project is saved at the same time. Tick what to send under **Include**, as for any compile.",
    },
    {
      id: "s03",
      text: "Click **Compile** and choose where the .docx goes. **Exported, and your project was saved** confirms that the scenes were marked; the marks change nothing on the page, and moving, reordering or rewriting scenes later will not break them. Click **Done**.",
    },
    {
      id: "s04",
      text: "Send the file to your editor. Nothing is asked of them: they edit in Word with Track Changes on or off, and can leave comments. Meanwhile keep writing; here the **Manuscript** view reads the book as flowing prose while the copy is away.",
    },
    {
      id: "s05",
      text: "When it comes back, choose File ▸ **Import Revisions from Word…** and pick the returned file. **Editorial changes** lists the scenes that came back and says who changed them, here **2 scenes came back from Eve Editor**. A scene is **Ready** when it applies cleanly, **Conflict** when you changed it too, and **Superseded** when you have written past that draft; comments show above the text with the words they were made on.",
    },
    {
      id: "s06",
      text: "Read the first scene: deletions are struck through in red, insertions shown in green. Click **Accept into Draft 2** to take it, or **Skip** to leave it; accepting only marks the scene, ticks it in the list and moves on to the next one.",
    },
    {
      id: "s07",
      text: "Decide on each scene the same way. The header keeps count (**2 of 2 reviewed**), and the foot says how many scenes are accepted but not yet written; nothing in your project changes until you apply them.",
    },
    {
      id: "s08",
      text: "Click **Apply 2 accepted**. The program asks once more before it writes anything: **Write 2 into the book** goes ahead, and **Not yet** leaves the scenes as they are for now.",
    },
    {
      id: "s09",
      text: "Click **Write 2 into the book** and name a new file for the result; the program shows **What this file includes** as for any Save As. The project file you had before the review is left exactly as it was.",
    },
    {
      id: "s10",
      text: "Click **Save**. The new file opens with each accepted scene moved on to **Draft 2**, as its card shows, and the editor's wording in its text.",
    },
    {
      id: "s11",
      text: "Open the **Beat Writer** on **1. The Cyclone** and click **Versions**. Under **Drafts & takes**, **Draft 2** is the live draft and **Draft 1**, your text as you sent it, is kept beside it, so nothing you wrote before the review is lost.",
    },
  ],
};
