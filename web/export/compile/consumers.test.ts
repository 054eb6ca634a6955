// Every compiled format read back by the programs that consume it: pandoc reads the Word and
// EPUB files, epubcheck validates the books, xmllint parses every XML part and the Final Draft
// file, and LibreOffice prints a prose and a screenplay manuscript to PDF for pdftotext.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import JSZip from "jszip";
import { afterAll, describe, expect, it, vi } from "vitest";
import { compileDocx } from "./docx";
import { compileEpub } from "./epub";
import { noteToParas, paraText } from "./paragraphs";
import { compileFdx } from "./script";
import { options, SCREENPLAY_CHAPTERS } from "./testing/sources";
import type { CompileOptions } from "./types";

// Outside programs start slowly on a busy machine.
vi.setConfig({ testTimeout: 120000 });

const dir = mkdtempSync(path.join(os.tmpdir(), "tw-compile-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

const run = (cmd: string, args: string[], timeout = 60000) =>
  execFileSync(cmd, args, { encoding: "utf8", timeout, stdio: ["ignore", "pipe", "pipe"] });
const flat = (t: string) => t.replace(/\s+/g, " ").trim();

const prose = options({
  exportId: "e-1",
  meta: {
    ...options().meta,
    headingStyle: "both",
    includeToc: true,
    pages: [
      {
        id: "f",
        kind: "front",
        title: "Dedication",
        html: "<p><i>For Jo</i></p>",
        align: "center",
        vertical: "middle",
        size: "normal",
      },
      {
        id: "b",
        kind: "back",
        title: "About",
        html: "<p><b>About the Author</b></p><p>Lives by the sea.</p>",
        align: "left",
        vertical: "top",
        size: "large",
      },
    ],
  },
});
const screenplay = options({ writingStyle: "script", chapters: SCREENPLAY_CHAPTERS });
const boardOrder: CompileOptions = {
  ...options({ writingStyle: "plain" }),
  chapters: [{ name: null, beats: prose.chapters.flatMap((c) => c.beats) }],
};
const draft = options({ watermark: { name: "Ed Reader", email: "ed@x.org", draft: true } });

const DOCX: [string, CompileOptions][] = [
  ["prose", prose],
  ["screenplay", screenplay],
  ["play", { ...screenplay, writingStyle: "play" }],
  ["draft", draft],
  ["anchors-off", options({ anchors: false })],
  ["board-order", boardOrder],
];

// A one-page PDF that pdftoppm turns into the JPEG cover.
const TINY_PDF =
  "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n" +
  "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 40 60]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
function jpegCover(): string {
  writeFileSync(path.join(dir, "cover.pdf"), TINY_PDF);
  run("pdftoppm", [
    "-jpeg",
    "-r",
    "72",
    "-singlefile",
    path.join(dir, "cover.pdf"),
    path.join(dir, "cover"),
  ]);
  return "data:image/jpeg;base64," + readFileSync(path.join(dir, "cover.jpg")).toString("base64");
}

function expectBeats(text: string, o: CompileOptions) {
  const got = flat(text).toLowerCase();
  for (const c of o.chapters)
    for (const b of c.beats)
      for (const p of noteToParas(b.html)) expect(got).toContain(flat(paraText(p)).toLowerCase());
  expect(text).toContain("THE END");
  expect(text).not.toMatch(/beat-id|\[…\]|<span/);
}

async function xmlParts(bytes: Uint8Array, stem: string): Promise<string[]> {
  const zip = await JSZip.loadAsync(bytes);
  const out: string[] = [];
  for (const [name, f] of Object.entries(zip.files)) {
    if (!/\.(xml|rels|xhtml|opf)$/.test(name)) continue;
    const file = path.join(dir, `${stem}--${name.replace(/[/[\]]/g, "_")}`);
    writeFileSync(file, await f.async("string"));
    out.push(file);
  }
  return out;
}

describe("compiled files read by their consumers", () => {
  it.each(DOCX)(
    "pandoc reads the %s Word file back with every beat; xmllint parses its parts",
    async (name, o) => {
      const bytes = await compileDocx(o);
      const file = path.join(dir, `${name}.docx`);
      writeFileSync(file, bytes);
      const text = run("pandoc", ["-f", "docx", "-t", "plain", "--wrap=none", file]);
      expectBeats(text, o);
      if (o === prose) {
        expect(text).toContain("Chapter One");
        expect(text).toContain("For Jo");
        expect(text).toContain("Lives by the sea.");
      }
      run("xmllint", ["--noout", ...(await xmlParts(bytes, name))]);
    },
  );

  const cover = jpegCover();
  const EPUB: [string, CompileOptions, string | null][] = [
    ["prose", prose, null],
    ["script", { ...screenplay, meta: { ...screenplay.meta, headingStyle: "name" } }, null],
    ["cover", boardOrder, cover],
    ["draft", draft, null],
  ];
  it.each(EPUB)(
    "epubcheck passes the %s EPUB and pandoc reads every beat",
    async (name, o, img) => {
      const bytes = await compileEpub(o, img);
      const file = path.join(dir, `${name}.epub`);
      writeFileSync(file, bytes);
      run("java", ["-jar", "/usr/share/java/epubcheck.jar", "-q", file], 120000);
      expectBeats(run("pandoc", ["-f", "epub", "-t", "plain", "--wrap=none", file]), o);
      run("xmllint", ["--noout", ...(await xmlParts(bytes, `epub-${name}`))]);
    },
    120000,
  );

  it("xmllint parses the Final Draft file", () => {
    const file = path.join(dir, "script.fdx");
    writeFileSync(
      file,
      compileFdx({ ...screenplay, watermark: { name: "Ed & Co", email: "", draft: false } }),
    );
    run("xmllint", ["--noout", file]);
  });

  it("LibreOffice prints the prose and screenplay manuscripts with their running header", async () => {
    const files = ["prose", "screenplay"].map((n) => path.join(dir, `lo-${n}.docx`));
    writeFileSync(files[0], await compileDocx(prose));
    writeFileSync(files[1], await compileDocx(screenplay));
    run(
      "soffice",
      [
        `-env:UserInstallation=file://${path.join(dir, "lo-profile")}`,
        "--headless",
        "--norestore",
        "--convert-to",
        "pdf",
        "--outdir",
        dir,
        ...files,
      ],
      240000,
    );
    for (const f of files) {
      const text = run("pdftotext", ["-layout", f.replace(/\.docx$/, ".pdf"), "-"]);
      expect(text).toContain("Writer / NIGHT TRAIN / 2");
      expect(text).toContain("THE END");
    }
  }, 300000);
});
