import type { Guide } from "../model/guideTypes";

export const writingRecordGuide: Guide = {
  id: "writing-record",
  title: "Show how you wrote it",
  summary:
    "Keep a private, tamper-evident record of how you wrote your project, and share it as a PDF.",
  example: "Uses your own project. **View demo** shows a full sample record.",
  steps: [
    {
      id: "s01",
      text: "Start your project with File ▸ **New Project** (`Ctrl+N`), choose its starting structure, and turn on **Keep a Writing Record** at the bottom of the dialog. The record is off unless you turn it on, and as the line beneath the switch says, it is stored privately on this device.",
    },
    {
      id: "s02",
      text: "Click **Learn more** to see what the record keeps before you decide: the days you wrote, your active time, keystrokes against pastes and the development work on the board, but never your text and never the timing of single characters. Beside it the record itself is shown, filled with example data.",
    },
    {
      id: "s03",
      text: "Close it, click **Create Project** and write as you always do. Each writing session in the **Beat Writer** is added to the record: how long you were active, how many keys you pressed, how many characters you added and what you pasted, never the words themselves.",
    },
    {
      id: "s04",
      text: "Save the project with `Ctrl+S`. The record travels inside the project file: when you have chosen where to save, **What this file includes** lists it as **Writing record**, the authorship ledger of when you wrote, session by session, not what you wrote. Untick it there only for a copy that should go without it.",
    },
    {
      id: "s05",
      text: "Open Reports ▸ **Writing Record**. It shows that tracking is on, checks the record's hash chain (**Verified: chain intact** means no entry has been changed or backdated since it was written) and counts the development work done on the board. **Pause tracking** stops the record for a while, and the time it was off is then shown openly in it.",
    },
    {
      id: "s06",
      text: "Further down come tiles for the writing days, the time spent writing and developing, and how much was typed rather than pasted; then a calendar of **Writing days**, darker where more words were written, a **Composition time-lapse** of how the word count grew (word counts only, never your text; **Replay** plays it again) and the **Session log**.",
    },
    {
      id: "s07",
      text: "Click **View demo** to see what a record looks like after weeks of work: the same report filled with sample data and marked **Example data**. The demo is only shown, never mixed into your project's record.",
    },
    {
      id: "s08",
      text: "The demo also shows how the record treats what it cannot vouch for: under **Gaps & flags** a stretch when tracking was off and an unusually large paste are listed in the open, and the **Session log** gives every session, most recent first, with its active time, keystrokes, characters added and pastes.",
    },
    {
      id: "s09",
      text: "To share your own record, open Reports ▸ **Writing Record** again on your project and click **Save as PDF**. The program writes a print copy of the report and opens it in your computer's default viewer, which opens its print dialog, so you can save it as a PDF to send with your manuscript.",
    },
  ],
};
