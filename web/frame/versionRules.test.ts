import { describe, expect, it } from "vitest";
import {
  isTrustedDownloadLink,
  isUpdateRequired,
  isVersionNewer,
  parseVersion,
} from "./versionRules";

describe("update rules against 1.10.10", () => {
  it.each([
    ["1.10.10", false, false],
    ["1.10.9", false, false],
    ["1.9.99", false, false],
    ["1.10.11", true, false],
    ["1.10.12", true, true],
    ["1.11.0", true, true],
    ["1.11", true, true],
    ["2.0.0", true, true],
    ["1.x.11", false, false],
    ["", false, false],
  ])("notice %s: newer %s, required %s", (candidate, newer, required) => {
    expect(isVersionNewer("1.10.10", candidate)).toBe(newer);
    if (newer) expect(isUpdateRequired("1.10.10", candidate)).toBe(required);
  });

  it("reads missing parts as 0", () => {
    expect(parseVersion("1.11")).toEqual([1, 11, 0]);
  });
});

describe("trusted download links", () => {
  const hosts = {
    makerDomain: "talewright.app",
    downloadUrl: "https://cdn.example.net/Talewright.dmg",
  };
  it.each([
    ["https://talewright.app/download", true],
    ["https://www.talewright.app/download", true],
    ["https://cdn.example.net/Talewright-1.10.11.dmg", true],
    ["http://talewright.app/download", false],
    ["https://eviltalewright.app/download", false],
    ["https://talewright.app.evil.example/", false],
    ["https://example.org/", false],
    ["not a url", false],
    [42, false],
  ])("%s: %s", (link, trusted) => {
    expect(isTrustedDownloadLink(link, hosts)).toBe(trusted);
  });

  it("without a download URL only the maker's domain counts", () => {
    expect(
      isTrustedDownloadLink("https://cdn.example.net/x", {
        makerDomain: "talewright.app",
        downloadUrl: "",
      }),
    ).toBe(false);
  });
});
