// The sense vocabulary: a fixed lexicon of word stems for each of the five senses, and the
// counter that reads a text against it. A stem of four or more letters matches every word that
// starts with it; a shorter stem matches only the identical word.

export const SENSES = ["sight", "sound", "smell", "taste", "touch"] as const;
export type Sense = (typeof SENSES)[number];

export const SENSORY_LEXICON: Readonly<Record<Sense, readonly string[]>> = {
  sight:
    "see saw look watch glimpse spot notice gaze stare glance peer observe view squint blink scan survey eye regard inspect behold blind dark light glow gleam shimmer flicker flash sparkle shine bright brilliant dim faint pale vivid luminous dazzle blur shadow silhouette illuminate lit murky hazy foggy misty transparent opaque colour color red orange yellow green blue pink black white grey gray brown golden silver crimson scarlet azure ebony ivory sunlight moonlight lamplight firelight shade outline figure visible invisible landscape horizon sky cloud movement motion gesture expression glitter dazzling radiant shaded tinted streaked dappled mottled translucent iridescent ghostly smile frown scowl wince grimace smirk grin tears flame ember candle lantern torch dawn dusk twilight sunset sunrise glare loom appeared emerged vanished disappeared purple violet amber teal navy olive maroon rust copper bronze".split(
      " ",
    ),
  sound:
    "hear listen sound noise silence quiet voice whisper murmur shout yell scream cry laugh sigh moan groan hum sing ring echo rumble thunder crash bang crack snap click tap knock thud pound drum tick buzz hiss creak squeak rustle shuffle scrape drip splash rush roar howl wail screech chime music melody rhythm loud muffled deafen ringing audible acoustic whistle clatter clang toll grumble babble chatter drone whir hoot bark chirp crackle sizzle patter throb jangle clunk boom thump grunt shriek bellow whimper clap stomp slam rattle reverberate resonate chant silent still spoke said called muttered mumbled stammered gasped coughed sneeze snore footstep heartbeat exhaled inhaled rain wind storm".split(
      " ",
    ),
  smell:
    "smell sniff scent odour odor aroma fragrance perfume stench reek waft whiff acrid musty stale pungent foul putrid rotten decay smoke smoky burnt earthy floral woody pine cedar lavender rose vanilla cinnamon coffee ammonia bleach gasoline petrol fetid rank fragrant aromatic stink stank stunk dank mildew incense brine sewage antiseptic dusty fresh perfumed reeking malodour fusty rancid sour heady intoxicating herbal spiced inhale exhale sweat blood tobacco leather rust mud grass ocean sea".split(
      " ",
    ),
  taste:
    "taste flavour flavor bitter sweet sour salty savory savoury metallic bland rich tangy acrid spicy mild tart acidic chalky creamy oily swallow sip bite chew lick tongue palate gulp devour nausea aftertaste saccharine rancid delicious revolting mouthful salivate savour relish peppery briny umami astringent cloying mouth gag vomit queasiness sugary honeyed brackish vinegary syrupy parched thirst eat ate drink drank hunger hungry thirsty nibble gnaw munch slurp feast starve meal swallowed tasted dined".split(
      " ",
    ),
  touch:
    "feel felt touch grip grasp hold press squeeze stroke brush rub pat scratch caress rough smooth hard cold chill warm hot sting prickle sharp blunt heavy weight pressure tight loose numb pain ache throb tingle itch pierce slippery sticky wet dry grainy texture surface tremble shake vibrate pulse sweat goosebump shiver tender raw bruise sore taut rigid limp coarse silky bristle velvet gritty damp tepid scald freeze slack tense stiff supple languid lithe chafe scrape graze lurch jolt jab clutch finger fingers fingertip thumb palm knuckle wrist skin lips cheek forehead shoulder spine temple jaw lean reach grab pull push lift trace nestle curl wrap cradle clench clasp tuck drape hair breath comb".split(
      " ",
    ),
};

export const SENSE_META: Readonly<Record<Sense, { icon: string; label: string }>> = {
  sight: { icon: "👁", label: "Sight" },
  sound: { icon: "👂", label: "Sound" },
  smell: { icon: "👃", label: "Smell" },
  taste: { icon: "👅", label: "Taste" },
  touch: { icon: "✋", label: "Touch" },
};

const SENSE_BASES: Readonly<Record<Sense, string>> = {
  sight: "56,189,248",
  sound: "167,139,250",
  smell: "52,211,153",
  taste: "251,113,133",
  touch: "251,191,36",
};

export interface SenseColors {
  bg: string;
  bgActive: string;
  outline: string;
  wave: string;
}

export const SENSE_COLORS: Readonly<Record<Sense, SenseColors>> = Object.fromEntries(
  Object.entries(SENSE_BASES).map(([s, b]) => [
    s,
    {
      bg: `rgba(${b},0.22)`,
      bgActive: `rgba(${b},0.48)`,
      outline: `rgba(${b},0.75)`,
      wave: `rgba(${b},0.85)`,
    },
  ]),
) as Record<Sense, SenseColors>;

const exact = {} as Record<Sense, Set<string>>;
const prefixes = {} as Record<Sense, string[]>;
for (const s of SENSES) {
  exact[s] = new Set(SENSORY_LEXICON[s].filter((w) => w.length < 4));
  prefixes[s] = SENSORY_LEXICON[s].filter((w) => w.length >= 4);
}

export function isSenseWord(word: string, sense: Sense): boolean {
  return exact[sense].has(word) || prefixes[sense].some((p) => word.startsWith(p));
}

/** The senses of a lower-cased word as bits in the order of SENSES, kept per distinct word. */
const WORDS_MAX = 50_000;
const wordSenses = new Map<string, number>();
function sensesOf(word: string): number {
  let bits = wordSenses.get(word);
  if (bits === undefined) {
    bits = 0;
    for (let i = 0; i < SENSES.length; i++) if (isSenseWord(word, SENSES[i])) bits |= 1 << i;
    if (wordSenses.size >= WORDS_MAX) wordSenses.clear();
    wordSenses.set(word, bits);
  }
  return bits;
}

// Counts of recent texts; bounded by their length, as a beat's whole text is the key.
const CACHE_CHARS = 2_000_000;
let cachedChars = 0;
const cache = new Map<string, Readonly<Record<Sense, number>>>();

/** Words of the lower-cased text (runs of letters) that match a stem of each sense. */
export function countAllSenseWords(text: string): Readonly<Record<Sense, number>> {
  const hit = cache.get(text);
  if (hit) return hit;
  const n: Record<Sense, number> = { sight: 0, sound: 0, smell: 0, taste: 0, touch: 0 };
  // Letters beyond ASCII are letters too: "Zoë" is one word, not "zo" and a stray letter.
  for (const w of text.toLowerCase().match(/\p{L}+/gu) ?? []) {
    const bits = sensesOf(w);
    if (bits) for (let i = 0; i < SENSES.length; i++) if (bits & (1 << i)) n[SENSES[i]]++;
  }
  if (cachedChars + text.length > CACHE_CHARS) {
    cache.clear();
    cachedChars = 0;
  }
  cache.set(text, n);
  cachedChars += text.length;
  return n;
}

/** Words of the lower-cased text (runs of letters) that match a stem of the sense. */
export function countSenseWords(text: string, sense: Sense): number {
  return countAllSenseWords(text)[sense];
}
