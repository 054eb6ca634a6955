import { describe, expect, it } from "vitest";
import { opensAtLaunch, readWhatsNewKeys, storeWhatsNewClose } from "./whatsNewState";

describe("What's New at launch", () => {
  it.each([
    [null, false, true],
    ["1.10.10", false, true],
    ["1.10.10", true, false],
    ["1.10.9", true, true],
  ])("seen %s, hide %s: opens %s", (seen, hide, opens) => {
    expect(opensAtLaunch({ seen, hide }, "1.10.10")).toBe(opens);
  });

  it("stores the version and the box on closing, and reads them back", () => {
    storeWhatsNewClose(localStorage, "1.10.10", true);
    expect(localStorage.getItem("kw-whats-new-seen")).toBe("1.10.10");
    expect(localStorage.getItem("kw-whats-new-hide")).toBe("1");
    expect(readWhatsNewKeys(localStorage)).toEqual({ seen: "1.10.10", hide: true });
    storeWhatsNewClose(localStorage, "1.10.10", false);
    expect(localStorage.getItem("kw-whats-new-hide")).toBe("0");
  });

  it("unreadable storage counts as absent, and a failed write is ignored", () => {
    const broken = {
      getItem() {
        throw new Error("denied");
      },
      setItem() {
        throw new Error("denied");
      },
    } as unknown as Storage;
    expect(readWhatsNewKeys(broken)).toEqual({ seen: null, hide: false });
    expect(() => storeWhatsNewClose(broken, "1.10.10", true)).not.toThrow();
  });
});
