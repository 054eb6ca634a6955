import { describe, expect, it } from "vitest";
import { escapeHtml, escapeRegExp } from "./escape";

describe("escaping", () => {
  it("escapes the five HTML characters, ampersand first", () => {
    expect(escapeHtml(`<a href="x">Tom & 'Jerry'</a>`)).toBe(
      "&lt;a href=&quot;x&quot;&gt;Tom &amp; &apos;Jerry&apos;&lt;/a&gt;",
    );
    expect(escapeHtml("&lt;")).toBe("&amp;lt;");
    expect(escapeHtml(null)).toBe("");
  });

  it.each([
    "Dr. Who",
    "Anne (Nan)",
    "C++",
    "a|b",
    "[Jo]",
    "$5 ^x",
    "back\\slash",
    "ö-ü/ä",
    "?*{2}",
  ])("a name like %j matches only itself, with and without the u flag", (name) => {
    for (const flags of ["", "u"]) {
      const re = new RegExp(`^${escapeRegExp(name)}$`, flags);
      expect(re.test(name)).toBe(true);
      expect(re.test(name + "x")).toBe(false);
    }
  });
});
