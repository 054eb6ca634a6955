// Reads one authored technique file: "## Category" blocks with "key: value"
// headers, then one "- " line per technique with fields split by " :: ".
// A full line has eight fields (name, definition, example, steps, hook, use,
// breaks, antidote); a short line has the first five and takes its guidance
// and antidote from guidance.txt and antidotes.txt. Guidance fields hold
// lines split by " | ".

export const splitLines = (field) =>
  field
    .split(" | ")
    .map((s) => s.trim())
    .filter(Boolean);

function parseRanges(text) {
  return text.split(",").flatMap((part) => {
    const [a, b] = part.trim().split("-").map(Number);
    return Array.from({ length: (b ?? a) - a + 1 }, (_, i) => a + i);
  });
}

function parseProfile(text) {
  const out = {};
  for (const pair of text.trim().split(/\s+/)) {
    const [k, v] = pair.split("=");
    out[k] = k === "speed" || k === "demand" ? v.split(",") : Number(v);
  }
  return out;
}

function parseName(field) {
  const m = field.match(/^(.*?)\s*(?:\[(.*)\])?$/);
  return {
    name: m[1].trim(),
    aliases: m[2]
      ? m[2]
          .split(";")
          .map((s) => s.trim())
          .filter(Boolean)
      : [],
  };
}

export function parseTechniqueFile(text, file) {
  const categories = [];
  let cur = null;
  text.split("\n").forEach((raw, n) => {
    const line = raw.trim();
    const where = `${file}:${n + 1}`;
    if (!line || (line.startsWith("#") && !line.startsWith("## "))) return;
    if (line.startsWith("## ")) {
      cur = { name: line.slice(3).trim(), items: [], qualities: [], see: [] };
      categories.push(cur);
      return;
    }
    if (!cur) throw new Error(`${where}: content before the first category`);
    if (line.startsWith("- ")) {
      const f = line
        .slice(2)
        .split(" :: ")
        .map((s) => s.trim());
      if (![5, 8].includes(f.length))
        throw new Error(`${where}: expected 5 or 8 fields, got ${f.length}`);
      const [nameField, definition, example, steps, hook, use, breaks, fix] = f;
      cur.items.push({
        ...parseName(nameField),
        definition,
        example,
        steps: steps.split(">").map((s) => s.trim()),
        hook,
        use: use && splitLines(use),
        breaks: breaks && splitLines(breaks),
        fix,
      });
      return;
    }
    const m = line.match(/^(\w+):\s*(.*)$/);
    if (!m) throw new Error(`${where}: cannot read "${line}"`);
    const [, key, value] = m;
    if (key === "stage") cur.stage = value;
    else if (key === "ids") cur.ids = parseRanges(value);
    else if (key === "profile") cur.profile = parseProfile(value);
    else if (key === "qualities" || key === "see")
      cur[key] = value
        .split(",")
        .map((s) => s.trim())
        .filter(Boolean);
    else throw new Error(`${where}: unknown key ${key}`);
  });
  for (const c of categories) {
    if (c.items.length !== c.ids.length)
      throw new Error(
        `${file}: ${c.name} has ${c.items.length} techniques for ${c.ids.length} ids`,
      );
  }
  return categories;
}
