import type { Guide } from "../model/guideTypes";

export const tourGuide: Guide = {
  id: "tour",
  title: "Overview of the platform",
  summary: "From a board of scenes to a finished draft, on one Story Example.",
  example:
    "Uses the Story Example **Dracula (Screenplay)**. Open it from File ▸ **Story Examples**.",
  icons: { "Beat Writer": "clapperboard.png" },
  steps: [
    {
      id: "s01",
      text: "Open File ▸ **Story Examples** ▸ **Dracula (Screenplay)**. The board opens in **Develop** view with one card per scene, running left to right in the order a reader meets them. This is the idea the whole app rests on: a story you can see all at once is a story you can judge the shape of, long before the prose exists to defend it.",
    },
    {
      id: "s02",
      text: "Read one card from top to bottom. **Bistritz** shows its number, its draft stage (**Done**), its title and the opening of its text, then the **POV** character and everyone else in the scene, the place after the 📍 pin, and the story threads that pass through it under **Questions**, **Plants & Payoffs** and **Knowledge**. The title, the cast and the place can all be edited right on the card.",
    },
    {
      id: "s03",
      text: "A scene is a stack of beats. Click **View** at the foot of **Bistritz** to open its stack: the **Primary** card holds the scene's text, and the beat beside it, **Why this scene**, holds the reason the scene exists. Drag a beat to reorder it, or drag it out of the stack onto the track.",
    },
    {
      id: "s04",
      text: "Switch to **Scenes** at the top left. This view gathers scenes into chapters; a screenplay has none yet, so all forty scenes wait under **40 unassigned**, each with **+ Make its own chapter**. Switch back to **Develop** when you have seen it.",
    },
    {
      id: "s05",
      text: "Open the **Character Engine** from the person icon on the toolbar. It lists the cast, each with a colour and the number of motivations noted for them; click **Mina Harker** to open her profile, with **Bio**, **Facts**, **Backstory** and **Motivations**, and the scenes each motivation is tied to.",
    },
    {
      id: "s06",
      text: "Open the **Character Motivation Matrix** from the grid icon beside it, or with Characters ▸ **Conflicts & Connections**. Each character is a column and each kind of motivation a row: **Wants**, **Needs**, **Fears**, **Lies**, **Ghosts**, **Strategies**, **Stakes** and more. Click a cell, then one on another character, to connect them; Dracula's clashes, such as **Prisoner and host**, are listed on the left.",
    },
    {
      id: "s07",
      text: "Close the matrix and open the **Location Engine** from the map pin, or press `Ctrl+Shift+L`. Every place the cards name is listed, with counts of its profile entries and of the scenes set there; click one to open its profile, or tick its box to show only the scenes set there.",
    },
    {
      id: "s08",
      text: "Open **Story Questions** from the question mark. These are the questions the story makes the reader ask, such as **Will Jonathan escape the castle?**, each with its kind (**Central**, **Sub Plot**, **Theme**, **Character**) and a tick once it is answered. Filter them by **Open**, **Answered** or **Dropped**, or raise a new one with **+ Add Story Question Event**.",
    },
    {
      id: "s09",
      text: "Open **Plants & Payoffs** with `Ctrl+Shift+P`. A plant is a thing the story sets up early so that it can pay off later, like Jonathan's kukri or the garlic flowers; on the cards each shows where it is **Planted**, where it **Appears** and where it is **Paid Off**. Add one with **+ Add Plant & Payoff Event**.",
    },
    {
      id: "s10",
      text: "Open **Story Knowledge** with `Ctrl+Shift+K`. It tracks what the reader learns and when: reveals, foreshadowing, reframes and corrections such as **He must be invited in**, each followed from the scene that introduces it to the scene that resolves it.",
    },
    {
      id: "s11",
      text: "Click the arc icon on the toolbar to open the **Arc Matrix**, every thread of the story in one view. Each row is a question, plant or piece of knowledge, and its cells are the scenes it passes through, from **Raised** to **Answered**. The tabs **Timeframes**, **Heatmap**, **Debt** and **Load** show the same threads as lines from set-up to pay-off, as a grid of scenes against threads, as the promises still open at each scene, and as the number of threads live in each scene.",
    },
    {
      id: "s12",
      text: "Press `Ctrl+Shift+E`, or click the wave icon, to open the **Waveform** above the board. It draws **Speed**, **Demand** and **Tension** across every scene, so a flat stretch or a climax in the wrong place shows at a glance; the buttons under it switch each line on and off.",
    },
    {
      id: "s13",
      text: "Open the **Story Timeline** with `Ctrl+Shift+T`. It puts the scenes in story-time order, each with its date, grouped into zones such as **Transylvania, May**; the **Zones** tab edits those zones. Where the telling jumps about, this list shows the order things really happened in.",
    },
    {
      id: "s14",
      text: "Choose View ▸ **Filter Beats…** to open the **Filter Matrix**. Pick characters, locations, draft stages, acts, colours or arc involvement, and the board shows only the beats that match; the count at the top says how many beats are showing.",
    },
    {
      id: "s15",
      text: "Click the pencil on **The Borgo Pass** to open the **Beat Writer** on that scene. A screenplay is written in script elements (**SLUG**, **Action**, **CHAR**, **Dial**, **(Paren)**, **TRANS**); above the text sit the scene's cast, date, act and location, a count of the senses the prose uses, and tools such as **Find & Replace**, **Versions**, **Changes** and **Split View**.",
    },
    {
      id: "s16",
      text: "Close the writer and open **Word Count** with `Ctrl+Shift+W`. It shows the words written by track and by scene, today's writing activity, and a **Project Target** with a **Deadline** you can set; tick scenes to total a custom selection.",
    },
    {
      id: "s17",
      text: "Choose Reports ▸ **Story Health** for one read on the whole story: how much is drafted, how many threads are resolved, how well the pacing is shaped, and a readiness score. The list on the left opens every other report, from **Reader Experience** to **Draft Progress**.",
    },
    {
      id: "s18",
      text: "When the draft is ready, choose File ▸ **Compile Manuscript…**. Tick the scenes and beats to include, add front and back matter, set the formatting, then pick **Word (.docx)**, **Final Draft (.fdx)**, **Fountain**, **EPUB**, **Plain text** or **Annotated PDF** and click **Compile**.",
    },
  ],
};
