import { afterEach, describe, expect, it, vi } from "vitest";
import {
  checkForUpdate,
  openDownloadLink,
  verifyReleaseNotice,
  type ReleaseNotice,
} from "./releaseNotice";

const WELCOME = "https://talewright.app/welcome";

function check(answer: unknown, verified: ReleaseNotice | null) {
  const fetchFn = vi.fn(async () =>
    typeof answer === "string"
      ? new Response(answer)
      : new Response(JSON.stringify(answer), { status: 500 }),
  );
  const verify = vi.fn(async () => verified);
  return {
    fetchFn,
    verify,
    run: () =>
      checkForUpdate({
        fetchFn: fetchFn as unknown as typeof fetch,
        serviceBase: "https://service.example",
        currentVersion: "1.10.10",
        welcomeUrl: WELCOME,
        verify,
      }),
  };
}

const notice = { payload: "cGF5bG9hZA==", sig: "c2ln" };

describe("update check", () => {
  it("asks the service's absolute address and verifies the notice (the status is not read)", async () => {
    const c = check({ notice }, { version: "1.10.11", downloadUrl: "https://talewright.app/dl" });
    expect(await c.run()).toEqual({
      version: "1.10.11",
      link: "https://talewright.app/dl",
      required: false,
    });
    expect(c.fetchFn).toHaveBeenCalledWith("https://service.example/api/version");
    expect(c.verify).toHaveBeenCalledWith(notice);
  });

  it("a required update; an empty link becomes the welcome page", async () => {
    const c = check({ notice }, { version: "1.10.12", downloadUrl: "" });
    expect(await c.run()).toEqual({ version: "1.10.12", link: WELCOME, required: true });
  });

  it.each([
    ["a notice that does not verify", { notice }, null],
    ["no notice", {}, { version: "9.0.0", downloadUrl: "" }],
    ["the running version", { notice }, { version: "1.10.10", downloadUrl: "" }],
    ["an older version", { notice }, { version: "1.9.99", downloadUrl: "" }],
    ["an answer that is not JSON", "<html>", { version: "9.0.0", downloadUrl: "" }],
  ])("%s shows nothing", async (_, answer, verified) => {
    expect(await check(answer, verified).run()).toBeNull();
  });

  it("a network failure shows nothing", async () => {
    const result = await checkForUpdate({
      fetchFn: (async () => {
        throw new TypeError("offline");
      }) as unknown as typeof fetch,
      serviceBase: "https://service.example",
      currentVersion: "1.10.10",
      welcomeUrl: WELCOME,
      verify: async () => null,
    });
    expect(result).toBeNull();
  });

  it("without a service base nothing is asked", async () => {
    const fetchFn = vi.fn();
    const result = await checkForUpdate({
      fetchFn: fetchFn as unknown as typeof fetch,
      serviceBase: "",
      currentVersion: "1.10.10",
      welcomeUrl: WELCOME,
      verify: async () => null,
    });
    expect(result).toBeNull();
    expect(fetchFn).not.toHaveBeenCalled();
  });
});

describe("native verification", () => {
  it("passes the two Base64 texts and returns the notice", async () => {
    const invoke = vi.fn(async () => ({ version: "1.10.11", downloadUrl: "https://x" }));
    expect(await verifyReleaseNotice(invoke, notice)).toEqual({
      version: "1.10.11",
      downloadUrl: "https://x",
    });
    expect(invoke).toHaveBeenCalledWith("verify_release_notice", {
      payloadB64: notice.payload,
      sigB64: notice.sig,
    });
  });

  it.each([
    ["a refusal", async () => Promise.reject("signature does not match any trusted key")],
    ["no shell", async () => Promise.reject(new Error("desktop shell not available"))],
    ["an answer of the wrong shape", async () => ({ v: 1 })],
  ])("%s is no notice", async (_, invoke) => {
    expect(await verifyReleaseNotice(invoke, notice)).toBeNull();
  });
});

describe("opening the download link", () => {
  const error = vi.spyOn(console, "error").mockImplementation(() => {});
  afterEach(() => error.mockClear());
  const opening = (open: (url: string) => Promise<unknown>) => ({
    makerDomain: "talewright.app",
    downloadUrl: "https://cdn.example.net/Talewright.dmg",
    welcomeUrl: WELCOME,
    open,
  });

  it.each([
    ["https://talewright.app/dl/1.10.11", "https://talewright.app/dl/1.10.11"],
    [
      "https://cdn.example.net/Talewright-1.10.11.dmg",
      "https://cdn.example.net/Talewright-1.10.11.dmg",
    ],
    ["https://evil.example/dl", WELCOME],
    ["http://talewright.app/dl", WELCOME],
  ])("%s opens %s", async (link, opened) => {
    const open = vi.fn(async () => null);
    expect(await openDownloadLink(link, opening(open))).toBe(true);
    expect(open).toHaveBeenCalledWith(opened);
  });

  it("an opener failure keeps the window and writes one console entry", async () => {
    const open = vi.fn(async () => Promise.reject("no browser"));
    expect(await openDownloadLink("https://talewright.app/dl", opening(open))).toBe(false);
    expect(error).toHaveBeenCalledTimes(1);
    expect(error.mock.calls[0][0]).toBe("[UpdateBanner] could not open the download link:");
  });
});
