import type { Guide } from "../model/guideTypes";

export const exportGuide: Guide = {
  id: "export",
  title: "Draft to export",
  summary:
    "Check the manuscript, fill the gaps, add front and back matter, and export a finished file.",
  example:
    "Uses your own Novel or Non-Fiction project, or **The Wizard of Oz (Novel)**. Formatting options apply to Novel and Non-Fiction projects.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **The Wizard of Oz (Novel)** and keep a copy with File ▸ **Save As…**, or open your own Novel or Non-Fiction project. Click **Manuscript** in the toolbar: the whole book is laid out as one text in reading order, chapter by chapter, with an index on the left that counts the words of every chapter and scene.",
    },
    {
      id: "s02",
      text: "Read it through as a reader would. **Review** shows the text without letting anything change and **Edit** lets you correct it in place; clicking a scene in the index jumps to it, and a scene with far fewer words than its neighbours is easy to spot there. **Find**, the text size and line spacing buttons and the dark page help on a long read.",
    },
    {
      id: "s03",
      text: "Where something is still missing, mark it instead of stopping. Back on the board (**Planner**), open the **Beat Writer** on the scene and type four capital X's where the words should go: XXXX turns into a […] gap, and a small field beneath it asks what is missing, here the song Aunt Em once sang.",
    },
    {
      id: "s04",
      text: "Each gap is also a note. Open **Notes** in the writer and click the note marked **GAP**: type the words that belong in the gap, check them in the preview of the sentence around it, and click **Replace in manuscript**. A filled gap can be taken back again with **Undo the fill**.",
    },
    {
      id: "s05",
      text: "When the text is ready, choose File ▸ **Compile Manuscript…**. The **Contents** tab sets the **Structure**, by **Chapters** or in **Board order**, and lists every chapter and beat with its word count, so you can untick whatever should stay out; research beats are never compiled.",
    },
    {
      id: "s06",
      text: "On **Front & Back Matter**, check the **Title** and fill in the **Author** and the **Contact block** that is printed at the top left of the title page. An EPUB can also carry a cover picture (**Upload image**); Word and plain text files never include it.",
    },
    {
      id: "s07",
      text: "Under **Front matter**, **+ Add** offers a **Copyright**, **Dedication**, **Epigraph** or **Custom** page, and under **Back matter** **Acknowledgements**, **About the Author**, **Also By** or **Custom**. Select a page to design it: its title, alignment, position and text size, and its words in the page preview. Front pages come before chapter one, back pages after THE END.",
    },
    {
      id: "s08",
      text: "The **Formatting** tab holds the choices for a Novel or Non-Fiction project: **Chapter headings** as **Chapter One**, **Chapter name** or **Both**, the **Scene separator**, the **Font**, and whether to add a **Contents page**. The rest is fixed as standard manuscript format: 12pt, double-spaced, one-inch margins and a page header.",
    },
    {
      id: "s09",
      text: "Sending the draft to a reader first? Turn **Draft notice** on and enter the **Reader name** and **Reader email**: they are printed in the footer of every page, so a copy that leaks can be traced, and **Mark as draft** adds DRAFT across the pages. The line at the bottom sums up the export, and the notice is off again the next time you open **Compile Manuscript**.",
    },
    {
      id: "s10",
      text: "Pick the **Output** (**Word (.docx)**, **EPUB**, **Plain text** or **Annotated PDF**), click **Compile** and choose where to save the file; if a gap is still open, the first click warns you and the button becomes **Compile anyway**. A Word file from a saved project has every scene marked invisibly, so an edited copy can come back with File ▸ **Import Revisions from Word**.",
    },
  ],
};
