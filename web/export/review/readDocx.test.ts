import { describe, expect, it } from "vitest";
import { ARCHIVE_TOO_LARGE } from "../importLimits";
import { anchorBeatId, NOT_WORD, parseReturnedDocx } from "./readDocx";
import { anchored, del, ins, para, returnedDocx, run, zipBomb } from "./testing/docxFixture";

const A = "0f0e0d0c-0b0a-4909-8807-060504030201";
const B = "aaaabbbb-cccc-4ddd-8eee-ffff00001111";

describe("reading a returned document", () => {
  it("reads insertions, deletions, formatting and comments of each anchored beat", async () => {
    const bytes = await returnedDocx({
      exportId: "exp&amp;1",
      comments: [
        { id: "0", author: "Ed", text: "Tighten" },
        { id: "1", author: "Jo", text: "Across" },
      ],
      body:
        para(run("Outside")) +
        anchored(
          A,
          1,
          para(
            run("The ") +
              del("Ed", "old") +
              ins("Ed", run("new")) +
              '<w:commentRangeStart w:id="0"/>' +
              run(" door", '<w:b/><w:i w:val="0"/><w:u w:val="single"/>') +
              '<w:commentRangeEnd w:id="0"/>',
          ) + para(run("  ")),
        ) +
        anchored(
          B,
          2,
          para('<w:commentRangeStart w:id="1"/>' + run("First")) +
            para(run("second") + '<w:commentRangeEnd w:id="1"/>'),
        ),
    });
    const r = await parseReturnedDocx(bytes);
    expect(r.exportId).toBe("exp&1");
    expect(r.authors).toEqual(["Ed", "Jo"]);
    expect(r.beats.map((b) => b.id)).toEqual([A, B]);
    const [a, b] = r.beats;
    expect(a.paragraphs).toEqual([
      [
        { kind: "same", text: "The " },
        { kind: "del", text: "old", author: "Ed", date: "2026-01-02T10:00:00Z" },
        { kind: "ins", text: "new", author: "Ed", date: "2026-01-02T10:00:00Z" },
        { kind: "same", text: " door", b: true, u: true },
      ],
    ]);
    expect(a.sent).toEqual(["The old door"]);
    expect(a.revisions.map((v) => [v.kind, v.text])).toEqual([
      ["del", "old"],
      ["ins", "new"],
    ]);
    expect(a.comments).toMatchObject([{ id: "0", author: "Ed", text: "Tighten", anchor: "door" }]);
    // A range across paragraphs anchors the text from its start to its end.
    expect(b.comments).toMatchObject([{ anchor: "First second" }]);
  });

  it.each([
    [
      "a move reads as deletion and insertion",
      para(
        '<w:moveFrom w:id="1" w:author="Ed"><w:r><w:delText>gone</w:delText></w:r></w:moveFrom>' +
          '<w:moveTo w:id="2" w:author="Ed"><w:r><w:t>here</w:t></w:r></w:moveTo>',
      ),
      [
        ["del", "gone"],
        ["ins", "here"],
      ],
      ["Ed"],
    ],
    [
      "a formatting change is not the run's formatting",
      para(
        '<w:r><w:rPr><w:i/><w:rPrChange w:id="3" w:author="Fo"><w:rPr><w:b/></w:rPr></w:rPrChange></w:rPr><w:t>Styled</w:t></w:r>',
      ),
      [["same", "Styled", { i: true }]],
      [],
    ],
    [
      "a deleted paragraph mark only names its author",
      '<w:p><w:pPr><w:rPr><w:del w:id="4" w:author="Pm"/></w:rPr></w:pPr>' + run("Kept") + "</w:p>",
      [["same", "Kept"]],
      ["Pm"],
    ],
  ])("%s", async (_, inner, runs, authors) => {
    const r = await parseReturnedDocx(await returnedDocx({ body: anchored(A, 1, inner) }));
    expect(
      r.beats[0].paragraphs[0].map((x) => [
        x.kind,
        x.text,
        ...(x.b || x.i ? [{ ...(x.b && { b: true }), ...(x.i && { i: true }) }] : []),
      ]),
    ).toEqual(runs);
    expect(r.authors).toEqual(authors);
  });

  it("gives paragraphs to the innermost open anchor and keeps the case of its digits", async () => {
    const upper = "ABCDEF01-2345-4678-9ABC-DEF012345678";
    const body =
      `<w:bookmarkStart w:id="1" w:name="b${A.replace(/-/g, "")}"/>` +
      para(run("outer")) +
      `<w:bookmarkStart w:id="2" w:name="b${upper.replace(/-/g, "")}"/>` +
      para(run("inner")) +
      '<w:bookmarkEnd w:id="2"/>' +
      para(run("outer again")) +
      '<w:bookmarkEnd w:id="1"/>' +
      '<w:bookmarkStart w:id="3" w:name="_Toc1"/>' +
      para(run("not a beat")) +
      '<w:bookmarkEnd w:id="3"/>';
    const r = await parseReturnedDocx(await returnedDocx({ body }));
    expect(r.exportId).toBeNull();
    expect(r.beats.map((b) => [b.id, b.sent])).toEqual([
      [A, ["outer", "outer again"]],
      [upper, ["inner"]],
    ]);
  });

  it("finds nothing in a document without anchors", async () => {
    const r = await parseReturnedDocx(await returnedDocx({ body: para(run("plain")) }));
    expect(r.beats).toEqual([]);
  });

  it.each([
    ["b-1700000000-abc", null],
    [`b${"0".repeat(31)}`, null],
    [`b${"a".repeat(32)}`, "aaaaaaaa-aaaa-aaaa-aaaa-aaaaaaaaaaaa"],
  ])("anchor name %s", (name, id) => expect(anchorBeatId(name)).toBe(id));
});

describe("refusing a hostile document", () => {
  it("stops a zip bomb while it inflates, whatever its entry declares", async () => {
    // 1 GB of zeros, about 1 MB deflated.
    const bomb = zipBomb(1024);
    expect(bomb.length).toBeLessThan(2 * 1_048_576);
    await expect(parseReturnedDocx(bomb)).rejects.toThrow(ARCHIVE_TOO_LARGE);
  });

  it.each([
    [
      "a DOCTYPE with nested entities",
      async () => {
        const ok = await returnedDocx({ body: para(run("x")) });
        const JSZip = (await import("jszip")).default;
        const zip = await JSZip.loadAsync(ok);
        zip.file(
          "word/document.xml",
          '<?xml version="1.0"?><!DOCTYPE d [<!ENTITY a "aaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><w:document>&b;</w:document>',
        );
        return zip.generateAsync({ type: "uint8array" });
      },
    ],
    [
      "a truncated archive",
      async () => (await returnedDocx({ body: para(run("x")) })).slice(0, 200),
    ],
    [
      "a part that does not parse",
      async () => {
        const JSZip = (await import("jszip")).default;
        const zip = new JSZip();
        zip.file("word/document.xml", "<w:document><w:body>");
        return zip.generateAsync({ type: "uint8array" });
      },
    ],
    [
      "no document part",
      async () => {
        const JSZip = (await import("jszip")).default;
        const zip = new JSZip();
        zip.file("other.xml", "<x/>");
        return zip.generateAsync({ type: "uint8array" });
      },
    ],
  ])("%s is not a Word document", async (_, make) =>
    expect(parseReturnedDocx(await make())).rejects.toThrow(NOT_WORD),
  );
});
