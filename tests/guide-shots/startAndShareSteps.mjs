// Steps shared by the guides of the start-here and sharing sections: menu events, clicks found by
// an element's title or text, a short settle before a picture once the state it shows is there,
// and the files a writer brings from elsewhere (an editor's Word pass, a Scrivener project).
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import { ROOT } from "../e2e/harness.mjs";
import { click, pastWhatsNew } from "../e2e/plannerSteps.mjs";

const JSZip = createRequire(path.join(ROOT, "web", "package.json"))("jszip");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** One step of a guide's script; `noPicture` steps are performed but not photographed. */
export const step = (id, run, noPicture = false) => ({ id, run, noPicture });

/** Lets a transition finish before the picture; the state itself has been waited for. */
export const settle = () => sleep(350);

/** Sends the event a native menu item sends, with its detail when it has one. */
export const menu = (app, name, detail) =>
  app.execute(
    `window.dispatchEvent(new CustomEvent(arguments[0], arguments[1] == null ? undefined : { detail: arguments[1] }))`,
    name,
    detail ?? null,
  );

/** Marks the first shown element matching `css` whose title starts with, or whose text is, `what`. */
async function clickMarked(app, css, by, what) {
  await app.waitFor(
    `const t = arguments[1] === "title" ? (e) => (e.title || "").startsWith(arguments[2]) : (e) => e.textContent.trim() === arguments[2];
     const e = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length && t(e));
     if (!e) return false;
     document.querySelectorAll("[data-guide-target]").forEach((x) => x.removeAttribute("data-guide-target"));
     e.setAttribute("data-guide-target", "");
     return true;`,
    {},
    css,
    by,
    what,
  );
  await click(app, "[data-guide-target]");
}

/** Clicks the first shown element whose title starts with `title`. */
export const clickTitle = (app, title, css = "[title]") => clickMarked(app, css, "title", title);

/** Clicks the first shown element matching `css` whose text is `text` (trimmed). */
export const clickText = (app, text, css = "button") => clickMarked(app, css, "text", text);

/** Waits until the page shows `text` somewhere. */
export const shows = (app, text, timeout = 20000) =>
  app.waitFor(`return document.body.innerText.includes(arguments[0])`, { timeout }, text);

/** Waits for a dialog with this accessible name. */
export const dialog = (app, label) =>
  app.waitFor(
    `return !!document.querySelector('[role="dialog"][aria-label="' + arguments[0] + '"]')`,
    { timeout: 20000 },
    label,
  );

/** Clicks every shown close button of side panels and overlays (their titles start "Close"). */
export async function closePanels(app) {
  await app.execute(
    `[...document.querySelectorAll("button[title^='Close']")].filter((b) => b.getClientRects().length).forEach((b) => b.click())`,
  );
  await app.waitFor(
    `return ![...document.querySelectorAll("button[title^='Close']")].some((b) => b.getClientRects().length)`,
  );
}

/** Answers "What this file includes" (shown before every Save As) with everything kept. */
export async function keepEverything(app) {
  await shows(app, "This is a normal Save As.");
  await press(app, "Save", '[role="dialog"] button');
  await app.waitFor(`return !document.body.innerText.includes("This is a normal Save As.")`);
}

/** Opens a Story Example from the welcome screen's menu event and waits for its board. */
export async function openExample(app, event, firstTitle) {
  await pastWhatsNew(app);
  await menu(app, event);
  await app.waitFor(
    `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].some((t) => t.value === arguments[0])`,
    { timeout: 30000 },
    firstTitle,
  );
}

/**
 * An editor's pass over a compiled Word file, written as Word records one with Track Changes on:
 * each edit replaces `phrase` (within one run of text) by `by`, as a deletion and an insertion
 * under `author`; `comment` anchors a comment on its `on` text.
 */
export async function editorsPass(src, dst, { author, edits, comment }) {
  const zip = await JSZip.loadAsync(readFileSync(src));
  let body = await zip.file("word/document.xml").async("string");
  const who = `w:author="${author}" w:date="2026-12-20T10:00:00Z"`;
  // Cuts the run holding `phrase` in three; `middle(phrase, rPr)` stands in for the phrase.
  const splitRun = (phrase, middle) => {
    const at = body.indexOf(phrase);
    if (at < 0) throw new Error(`not in the document: ${phrase}`);
    const start = Math.max(body.lastIndexOf("<w:r>", at), body.lastIndexOf("<w:r ", at));
    const end = body.indexOf("</w:r>", at) + "</w:r>".length;
    const run = body.slice(start, end);
    const rPr = /<w:rPr>.*?<\/w:rPr>/s.exec(run)?.[0] ?? "";
    const text = /<w:t[^>]*>(.*?)<\/w:t>/s.exec(run)[1];
    const i = text.indexOf(phrase);
    const plain = (t) => (t ? `<w:r>${rPr}<w:t xml:space="preserve">${t}</w:t></w:r>` : "");
    body =
      body.slice(0, start) +
      plain(text.slice(0, i)) +
      middle(plain, rPr) +
      plain(text.slice(i + phrase.length)) +
      body.slice(end);
  };
  let id = 800;
  for (const { phrase, by } of edits)
    splitRun(
      phrase,
      (_, rPr) =>
        `<w:del w:id="${id++}" ${who}><w:r>${rPr}<w:delText xml:space="preserve">${phrase}</w:delText></w:r></w:del>` +
        `<w:ins w:id="${id++}" ${who}><w:r>${rPr}<w:t xml:space="preserve">${by}</w:t></w:r></w:ins>`,
    );
  if (comment) {
    splitRun(
      comment.on,
      (plain) =>
        `<w:commentRangeStart w:id="900"/>${plain(comment.on)}<w:commentRangeEnd w:id="900"/>` +
        `<w:r><w:commentReference w:id="900"/></w:r>`,
    );
    zip.file(
      "word/comments.xml",
      `<?xml version="1.0" encoding="UTF-8"?><w:comments xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">` +
        `<w:comment w:id="900" ${who}><w:p><w:r><w:t>${comment.text}</w:t></w:r></w:p></w:comment></w:comments>`,
    );
    const rels = await zip.file("word/_rels/document.xml.rels").async("string");
    zip.file(
      "word/_rels/document.xml.rels",
      rels.replace(
        "</Relationships>",
        '<Relationship Id="rIdReview1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments" Target="comments.xml"/></Relationships>',
      ),
    );
    const types = await zip.file("[Content_Types].xml").async("string");
    zip.file(
      "[Content_Types].xml",
      types.replace(
        "</Types>",
        '<Override PartName="/word/comments.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"/></Types>',
      ),
    );
  }
  zip.file("word/document.xml", body);
  writeFileSync(dst, await zip.generateAsync({ type: "nodebuffer" }));
}

/**
 * Presses the last shown button (within `css`) whose text is `text` (any, when empty) through the
 * page: a dialog's footer can sit below the window's fold, where a pointer click is refused.
 */
export async function press(app, text, css = "button") {
  await app.waitFor(
    `const b = [...document.querySelectorAll(arguments[0])].filter((b) => b.getClientRects().length && (!arguments[1] || b.textContent.trim() === arguments[1]) && !b.disabled).at(-1);
     if (!b) return false;
     b.click();
     return true;`,
    {},
    css,
    text,
  );
}

/** The chapters of the Oz example story: title, part and paragraphs, read from its data file. */
export function ozChapters() {
  const src = readFileSync(
    path.join(ROOT, "web", "templates", "examples", "stories", "ozChapters.ts"),
    "utf8",
  );
  const out = [];
  // Each chapter's record: its title, then (among other fields) its part and its text.
  for (const m of src.matchAll(
    /\bt: "([^"]+)",[^`]*?\bchapter: "([^"]+)",[^`]*?\btext: `([^`]*)`/g,
  ))
    out.push({
      title: m[1],
      part: m[2],
      paragraphs: m[3].split(/\n\s*\n/).map((p) => p.trim()),
    });
  return out;
}

const rtfText = (text) =>
  [...text]
    .map((ch) => {
      if (ch === "\\" || ch === "{" || ch === "}") return `\\${ch}`;
      const code = ch.codePointAt(0);
      return code < 128 ? ch : `\\u${code > 32767 ? code - 65536 : code}?`;
    })
    .join("");

const xmlText = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/**
 * Writes a Scrivener project folder as Scrivener 3 keeps one: `<name>.scrivx` for the binder and
 * `Files/Data/<UUID>/content.rtf` for each text. `draft` fills the Draft folder and `others` follow
 * it; each item is { title, type?, folder: [items] } or { title, text: [paragraphs] }.
 */
export function writeScrivenerProject(dir, name, draft, others) {
  let n = 0;
  const uuid = () => `0A0A0A0A-0000-4000-8000-${String(++n).padStart(12, "0")}`;
  const item = (node) => {
    const id = uuid();
    if (node.text != null) {
      const data = path.join(dir, "Files", "Data", id);
      mkdirSync(data, { recursive: true });
      const paras = node.text.map((p) => `\\pard\\f0\\fs24 ${rtfText(p)}\\par`).join("\n");
      writeFileSync(
        path.join(data, "content.rtf"),
        `{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n{\\fonttbl\\f0\\froman\\fcharset0 Times-Roman;}\n${paras}\n}`,
      );
      return `<BinderItem UUID="${id}" Type="Text"><Title>${xmlText(node.title)}</Title></BinderItem>`;
    }
    return `<BinderItem UUID="${id}" Type="${node.type ?? "Folder"}"><Title>${xmlText(node.title)}</Title><Children>${node.folder.map(item).join("")}</Children></BinderItem>`;
  };
  mkdirSync(dir, { recursive: true });
  const binder = [
    item({ title: "Draft", type: "DraftFolder", folder: draft }),
    ...others.map(item),
  ].join("\n");
  writeFileSync(
    path.join(dir, `${name}.scrivx`),
    `<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n<ScrivenerProject Identifier="${uuid()}" Version="2.0">\n<Binder>\n${binder}\n</Binder>\n</ScrivenerProject>\n`,
  );
}
