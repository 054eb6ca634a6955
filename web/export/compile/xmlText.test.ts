import { describe, expect, it } from "vitest";
import { epubEntries } from "./epub";
import { compileFdx } from "./script";
import { options, withId } from "./testing/sources";
import { stripXmlForbidden, xmlText } from "./xmlText";

describe("text XML may hold", () => {
  it.each([
    ["a\u0000b\u0008c\u000bd\u000ce\u001ff", "abcdef"],
    ["tab\tlf\ncr\r", "tab\tlf\ncr\r"],
    ["x\uFFFEy\uFFFFz", "xyz"],
    ["lone \uD83D high", "lone  high"],
    ["lone \uDE00 low", "lone  low"],
    ["pair 😀 kept", "pair 😀 kept"],
  ])("%j", (text, want) => {
    expect(stripXmlForbidden(text)).toBe(want);
  });

  it("escapes after removing", () => {
    expect(xmlText("<a\u0001 & 'b'>")).toBe("&lt;a &amp; &apos;b&apos;&gt;");
  });

  it("reaches the Final Draft and EPUB files", () => {
    const o = options({ title: "T\u0002", writingStyle: "script" });
    o.chapters = [
      {
        name: "N\u0003",
        beats: [{ ...o.chapters[0].beats[0], html: withId(8, "<p>a\u0007b</p>") }],
      },
    ];
    expect(compileFdx(o)).not.toMatch(/[\u0002\u0003\u0007]/);
    for (const [, c] of epubEntries(o))
      if (typeof c === "string") expect(c).not.toMatch(/[\u0002\u0003\u0007]/);
  });
});
