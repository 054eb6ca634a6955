// A large generated project for the benchmarks: 3 boards, 600 scenes each with two
// stacked beats, about 150,000 words of beat text, 12 characters, 8 locations,
// 60 story questions and 40 plants and payoffs. Deterministic, so runs compare.
const WORDS = (
  "the harbour light fell across wet stones while she counted the boats and wondered " +
  "whether anyone had seen the letter he left under the door before morning came"
).split(" ");
const CHARACTERS = [
  "Mara",
  "Tom",
  "Iris",
  "Jonah",
  "Edda",
  "Felix",
  "Noor",
  "Otto",
  "Ruth",
  "Silas",
  "Tess",
  "Wren",
];
const LOCATIONS = ["Harbour", "Mill", "Inn", "Lighthouse", "Chapel", "Market", "Ferry", "Cliffs"];

export const BOARDS = 3;
export const SCENES_PER_BOARD = 200;
export const BEATS_PER_SCENE = 2;
const WORDS_PER_BEAT = Math.round(150000 / (BOARDS * SCENES_PER_BOARD * (1 + BEATS_PER_SCENE)));

function prose(seed) {
  const out = [];
  for (let w = 0; w < WORDS_PER_BEAT; w++) out.push(WORDS[(seed * 7 + w * 3) % WORDS.length]);
  const half = Math.floor(out.length / 2);
  return `<p>${out.slice(0, half).join(" ")}.</p><p>${out.slice(half).join(" ")}.</p>`;
}

const uuid = (b, i, k = 0) =>
  `${b.toString(16).padStart(8, "0")}-0000-4000-8000-${(i * 10 + k).toString(16).padStart(12, "0")}`;

function board(b) {
  const n = SCENES_PER_BOARD;
  const per = (fn) => Array.from({ length: n }, (_, i) => fn(i));
  const seed = (i, k) => (b * n + i) * 3 + k;
  return {
    id: uuid(b, 0, 9),
    name: `Book ${b + 1}`,
    slotIds: per(() => -1),
    slotUids: per((i) => uuid(b, i)),
    titles: per((i) => `Scene ${i + 1} of book ${b + 1}`),
    notes: per((i) => prose(seed(i, 0))),
    chapterTitles: per((i) => (i % 50 === 0 ? `Track ${i / 50 + 1}` : null)),
    slotChapterTags: per((i) => `Chapter ${Math.floor(i / 5) + 1}`),
    sceneChars: per((i) => [CHARACTERS[i % 12], CHARACTERS[(i + 5) % 12]]),
    slotLocations: per((i) => LOCATIONS[i % 8]),
    slotStacks: per(() => Array(BEATS_PER_SCENE).fill(-1)),
    stackUids: per((i) => Array.from({ length: BEATS_PER_SCENE }, (_, k) => uuid(b, i, k + 1))),
    stackTitles: per((i) =>
      Array.from({ length: BEATS_PER_SCENE }, (_, k) => `Beat ${k + 1} of scene ${i + 1}`),
    ),
    stackNotes: per((i) =>
      Array.from({ length: BEATS_PER_SCENE }, (_, k) => prose(seed(i, k + 1))),
    ),
  };
}

/** The project file's text. */
export function largeProjectText() {
  const planners = Array.from({ length: BOARDS }, (_, b) => board(b));
  const first = planners[0];
  const anchor = (slot) => ({ slot, uid: first.slotUids[slot] });
  return JSON.stringify(
    {
      version: 1,
      savedAt: "2026-01-01T00:00:00.000Z",
      planners,
      activeId: first.id,
      extraChars: CHARACTERS,
      extraLocations: LOCATIONS,
      charNotes: Object.fromEntries(CHARACTERS.map((c) => [c, `<p>${c} keeps a secret.</p>`])),
      locationProfiles: Object.fromEntries(
        LOCATIONS.map((l) => [l, { notes: `<p>${l}</p>`, photo: null, entries: [] }]),
      ),
      storyQuestions: Array.from({ length: 60 }, (_, k) => ({
        id: `sq-${k}`,
        text: `Will question ${k} be answered?`,
        type: "central",
        status: "open",
        raisedAt: k * 3,
        raisedUid: anchor(k * 3).uid,
        stages: [k * 3 + 1],
        answeredAt: k * 3 + 2,
      })),
      plantPayoffs: Array.from({ length: 40 }, (_, k) => ({
        id: `pp-${k}`,
        text: `Plant ${k}`,
        plantedAt: k * 4,
        paidOffAt: k * 4 + 3,
      })),
    },
    null,
    2,
  );
}

/** Words of beat text in the project, counted the simple way. */
export function largeProjectWords() {
  return BOARDS * SCENES_PER_BOARD * (1 + BEATS_PER_SCENE) * WORDS_PER_BEAT;
}
