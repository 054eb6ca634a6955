// The "+ Add" menus of the front and back matter lists.
import { escapeHtml } from "@/writer/format";
import { mintPageId } from "../matter";
import type { MatterPage } from "../types";

export interface MatterPreset {
  kind: MatterPage["kind"];
  button: string;
  make(ctx: { author: string; copyrightLine: string; year: number }): Omit<MatterPage, "id">;
}

const p = (text: string, tag?: "b" | "i") =>
  `<p>${tag ? `<${tag}>${escapeHtml(text)}</${tag}>` : escapeHtml(text)}</p>`;
const EMPTY = "<p><br></p>";

function preset(
  kind: MatterPage["kind"],
  button: string,
  layout: [MatterPage["align"], MatterPage["vertical"], MatterPage["size"]],
  fill: (ctx: { author: string; copyrightLine: string; year: number }) => {
    title: string;
    html: string;
  },
): MatterPreset {
  const [align, vertical, size] = layout;
  return { kind, button, make: (ctx) => ({ kind, align, vertical, size, ...fill(ctx) }) };
}

const authorOr = (a: string) => a.trim() || "Author Name";
const alsoBy = (a: string) => (a.trim() ? `Also by ${a.trim()}` : "Also by");

export const MATTER_PRESETS: readonly MatterPreset[] = [
  preset(
    "front",
    "Copyright",
    ["center", "middle", "small"],
    ({ author, copyrightLine, year }) => ({
      title: "Copyright",
      html: copyrightLine.trim()
        ? p(
            copyrightLine
              .replaceAll("{year}", String(year))
              .replaceAll("{author}", authorOr(author)),
          )
        : p(`Copyright © ${year} ${authorOr(author)}`) + p("All rights reserved."),
    }),
  ),
  preset("front", "Dedication", ["center", "middle", "normal"], () => ({
    title: "Dedication",
    html: p("For ", "i"),
  })),
  preset("front", "Epigraph", ["center", "middle", "normal"], () => ({
    title: "Epigraph",
    html: p("Quotation", "i") + p("Attribution"),
  })),
  preset("front", "Custom", ["center", "middle", "normal"], () => ({
    title: "New Page",
    html: EMPTY,
  })),
  preset("back", "Acknowledgements", ["left", "top", "normal"], () => ({
    title: "Acknowledgements",
    html: p("Acknowledgements", "b") + EMPTY,
  })),
  preset("back", "About the Author", ["left", "top", "normal"], () => ({
    title: "About the Author",
    html: p("About the Author", "b") + EMPTY,
  })),
  preset("back", "Also By", ["center", "top", "normal"], ({ author }) => ({
    title: alsoBy(author),
    html: p(alsoBy(author), "b") + EMPTY,
  })),
  preset("back", "Custom", ["left", "top", "normal"], () => ({ title: "New Page", html: EMPTY })),
];

// The year the page was loaded in.
const LOAD_YEAR = new Date().getFullYear();

export function pageFromPreset(
  preset: MatterPreset,
  author: string,
  copyrightLine: string,
  year = LOAD_YEAR,
): MatterPage {
  return { id: mintPageId(), ...preset.make({ author, copyrightLine, year }) };
}

/** Swaps a page with the nearest page of its kind above (−1) or below (+1). */
export function movePage(pages: MatterPage[], id: string, dir: -1 | 1): MatterPage[] {
  const at = pages.findIndex((x) => x.id === id);
  if (at < 0) return pages;
  let to = at + dir;
  while (to >= 0 && to < pages.length && pages[to].kind !== pages[at].kind) to += dir;
  if (to < 0 || to >= pages.length) return pages;
  const next = pages.slice();
  [next[at], next[to]] = [next[to], next[at]];
  return next;
}
