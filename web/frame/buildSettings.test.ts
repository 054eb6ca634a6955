import { describe, expect, it } from "vitest";
import { normaliseAppKey, normaliseServiceBase } from "./buildSettings";

describe("build settings", () => {
  it.each([
    [undefined, ""],
    ["", ""],
    ["https://service.example/some/path", "https://service.example"],
    ["http://service.example", ""],
    ["http://127.0.0.1:4100", "http://127.0.0.1:4100"],
    ["http://localhost:4100/", "http://localhost:4100"],
    ["ftp://service.example", ""],
    ["not a url", ""],
  ])("service base %s → %s", (raw, expected) => {
    expect(normaliseServiceBase(raw)).toBe(expected);
  });

  it.each([
    ["a".repeat(64), "a".repeat(64)],
    [` ${"0F".repeat(32)} `, "0F".repeat(32)],
    ["a".repeat(63), ""],
    ["g".repeat(64), ""],
    [undefined, ""],
  ])("application key %s", (raw, expected) => {
    expect(normaliseAppKey(raw)).toBe(expected);
  });
});
