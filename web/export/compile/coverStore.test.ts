import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { createMemoryShell, type MemoryShell } from "@/project/bridge/memoryBackend";
import { coverFileName, loadCompileCover, saveCompileCover } from "./coverStore";

let shell: MemoryShell;
let restore: () => void;
beforeEach(() => {
  shell = createMemoryShell("/data/app");
  shell.dirs.add("/data/app");
  restore = setBridgeBackend(shell.invoke);
});
afterEach(() => restore());

describe("cover storage", () => {
  it("keeps one data URL per board and reads only data URLs back", async () => {
    await saveCompileCover("b-1", "data:image/jpeg;base64,AAAA");
    expect(shell.files.get("/data/app/qx-compile-cover-v1-b-1.json")).toBe(
      '"data:image/jpeg;base64,AAAA"',
    );
    expect(await loadCompileCover("b-1")).toBe("data:image/jpeg;base64,AAAA");
    await saveCompileCover("b-1", "");
    expect(await loadCompileCover("b-1")).toBeNull();
    shell.files.set("/data/app/qx-compile-cover-v1-b-2.json", '"https://example.org/x.jpg"');
    expect(await loadCompileCover("b-2")).toBeNull();
    expect(await loadCompileCover("")).toBeNull();
  });

  it("names no file for a board id that could leave the data folder", async () => {
    expect(coverFileName("../../etc/passwd")).toBeNull();
    expect(coverFileName("a/b")).toBeNull();
    await saveCompileCover("../x", "data:image/jpeg;base64,AAAA");
    expect([...shell.files.keys()].some((k) => k.includes("x.json"))).toBe(false);
  });
});
