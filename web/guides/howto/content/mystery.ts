import type { Guide } from "../model/guideTypes";

export const mysteryGuide: Guide = {
  id: "mystery",
  title: "Track a mystery",
  summary:
    "Follow the clues, what the reader believes, and the questions the story owes an answer.",
  example:
    "Uses the Story Example **The Glass Key (Novel)**. Open it from File ▸ **Story Examples**.",
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **The Glass Key (Novel)**. Six scenes take Mara Vell from a drowned man in **The Aquarium Room** to **The Hearing**, and each card already lists the questions, plants and knowledge it carries. A mystery lives on these threads: what the reader wants to know, what they have been shown, and what they wrongly believe.",
    },
    {
      id: "s02",
      text: "Open View ▸ **Story Questions**. The panel lists every question the story asks the reader, grouped as **Open**, **Answered** and **Dropped**, each with its type: **Central** for the whole story, **Sub Plot** for a side thread. In this example all three are answered, so the story pays everything it owes.",
    },
    {
      id: "s03",
      text: "Click **Who killed Leo Danner?** to open it. The editor shows where the question is **Raised in**, the scenes that keep it alive under **Developed**, and the scene it is **Answered in**, along with the characters it belongs to and its **Status**. Changing any of them updates the scene cards on the board at once.",
    },
    {
      id: "s04",
      text: "Click **View path** at the foot of the editor. The path lays the question out scene by scene, from **RAISED** through each **DEVELOPS** to **ANSWERED**, with each scene's summary, its characters and a box for the key information that step must carry. It is the quickest way to check that a clue is kept in view between the question and its answer.",
    },
    {
      id: "s05",
      text: "Now add a question of your own. Choose Add ▸ **Story Question**, type **Whose lipstick is on the glass?** and press **Add**. Open it in the panel, set **Raised in** to **The Aquarium Room** and add **The Glass Cabinet** under **Developed**; leave **Answered in** empty for now, and the panel's badge counts it as open.",
    },
    {
      id: "s06",
      text: "A clue the reader sees before they know why it matters is a plant. Choose Add ▸ **Plant & Payoff**, name it **The lipstick on the glass**, and in **Plants & Payoffs** set **Planted in**, **Appears in** and **Paid off in**. The status stays **◌ Open** until you have written the payoff; then click **✓ Paid Off**.",
    },
    {
      id: "s07",
      text: "What the reader believes matters as much as what is true. Open View ▸ **Story Knowledge** and click **Felix was at the Fitzroy**, a **Misdirection**: it is **Introduced in** **A Brother at the Piano** and **Resolved in** **What Felix Heard**, when the false alibi falls. Reveals, confessions and realisations are kept the same way, each with the scenes where it is in play.",
    },
    {
      id: "s08",
      text: "Click **View all Arcs** in any of the three panels to see every thread together. The **Matrix** gives each question, plant and knowledge event a row of the scenes it passes through, marked where it is raised and where it is answered or paid off. The buttons along the top switch questions, plants and knowledge on and off, keep only the open or the closed threads, and pick out one character's threads.",
    },
    {
      id: "s09",
      text: "Open Reports ▸ **Reader Debt**. It counts, scene by scene, how many promises the reader is carrying: open plants and unanswered questions. The tallest bar is where the suspense peaks, and the figures above it show how many loops are still unresolved at the end; click a bar to open that scene.",
    },
    {
      id: "s10",
      text: "Finally, open **Plot Threads** in the same report window. **Open loops** lists what is still unresolved at the final scene, and **Whose lipstick is on the glass?** is flagged **Dangling** because nothing answers it yet. Below, every setup is drawn against the acts from its plant to its pay-off, so a thread that runs out before the end shows at a glance.",
    },
  ],
};
