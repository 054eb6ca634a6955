import { describe, expect, it } from "vitest";
import {
  canonicalContentJson,
  fingerprintHash,
  normalizeNoteForHash,
  nullIfAllNull,
  plainJson,
} from "./hashing";

describe("fingerprint building blocks", () => {
  it("hashes UTF-16 code units as an unsigned 32-bit number in base 36", () => {
    expect(fingerprintHash("abc")).toBe("375fut");
    expect(fingerprintHash("")).toBe((5381).toString(36));
    // A long text wraps around 2^32 and stays unsigned.
    expect(fingerprintHash("x".repeat(1000))).toMatch(/^[0-9a-z]+$/);
    expect(fingerprintHash("\u{1F600}")).not.toBe(fingerprintHash("?"));
  });

  it.each([
    ["absent", undefined, "null"],
    ["own key order", { b: 1, a: 2 }, '{"b":1,"a":2}'],
  ])("plainJson of %s", (_, v, out) => expect(plainJson(v)).toBe(out));

  it.each([
    ["sorted keys", { b: 1, a: 2 }, '{"a":2,"b":1}'],
    [
      "position keys dropped",
      { text: "x", raisedAt: 3, cardUid: "u", stages: [1] },
      '{"text":"x"}',
    ],
    ["digit keys become a list", { "10": "c", "2": "b", "1": "a" }, '["a","b","c"]'],
    ["mixed keys sort as text", { "10": 1, "9": 2, a: 3 }, '{"10":1,"9":2,"a":3}'],
    ["nested", [{ z: { y: 1, x: 2 } }], '[{"z":{"x":2,"y":1}}]'],
    ["empty object stays an object", {}, "{}"],
  ])("canonicalContentJson: %s", (_, v, out) => expect(canonicalContentJson(v)).toBe(out));

  it("normalises a note: nulls and empty lists dropped, keys sorted, at every level", () => {
    const a = normalizeNoteForHash({ text: "t", chars: [], tag: null, sub: { b: 1, a: null } });
    const b = normalizeNoteForHash({ sub: { b: 1 }, text: "t" });
    expect(plainJson(a)).toBe(plainJson(b));
    expect(plainJson(a)).toBe('{"sub":{"b":1},"text":"t"}');
  });

  it("treats all-null lists as no list", () => {
    expect(nullIfAllNull([null, undefined])).toBeNull();
    expect(nullIfAllNull(undefined)).toBeNull();
    expect(nullIfAllNull([null, 1])).toEqual([null, 1]);
  });
});
