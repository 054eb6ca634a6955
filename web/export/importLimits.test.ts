import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import {
  ARCHIVE_TOO_LARGE,
  declaresEntities,
  readArchiveEntries,
  TOO_DEEP,
  TOO_MANY_PARTS,
  tooLargeToImport,
} from "./importLimits";

async function zipOf(files: Record<string, string | Uint8Array>) {
  const zip = new JSZip();
  for (const [name, data] of Object.entries(files)) zip.file(name, data);
  return zip.generateAsync({ type: "uint8array", compression: "DEFLATE" });
}

describe("import limits", () => {
  it("word the part and depth refusals with the limits", () => {
    expect(TOO_MANY_PARTS).toBe("That file has too many parts to import (more than 50,000).");
    expect(TOO_DEEP).toBe("That file is nested too deeply to import (more than 64 levels).");
  });

  it("inflates named entries under the running byte count", async () => {
    const data = await zipOf({ "word/document.xml": "<w:document/>", "other.xml": "x" });
    const out = await readArchiveEntries(data, ["word/document.xml", "missing.xml"]);
    expect([...out.keys()]).toEqual(["word/document.xml"]);
    expect(new TextDecoder().decode(out.get("word/document.xml"))).toBe("<w:document/>");
  });

  it("stops a zip bomb while inflating, whatever the archive declares", async () => {
    // 4 MB of zeros deflate to a few kilobytes; the limit here is 1 MB across both entries.
    const zeros = new Uint8Array(2 * 1_048_576);
    const data = await zipOf({ "a.xml": zeros, "b.xml": zeros });
    await expect(readArchiveEntries(data, ["a.xml", "b.xml"], 3 * 1_048_576)).rejects.toThrow(
      ARCHIVE_TOO_LARGE,
    );
    await expect(readArchiveEntries(data, ["a.xml"], 3 * 1_048_576)).resolves.toBeInstanceOf(Map);
  });

  it.each([
    ["<!DOCTYPE x>", true],
    ['<x><!ENTITY a "b"></x>', true],
    ["<!doctype html>", true],
    ["<opml><body/></opml>", false],
  ])("entity declarations in %s: %s", (xml, refused) =>
    expect(declaresEntities(xml)).toBe(refused),
  );

  it("names sizes in megabytes", () =>
    expect(tooLargeToImport(104_857_601)).toBe("That file is too large to import (100.0 MB)."));
});
