// The program as it runs on a machine without a GPU, with no WebDriver in the path (the
// driver's runs composite): its pages paint and run their scripts, the shell's own process
// loads no GL driver, and the web process gets the environment the writer started it with.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
} from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { BINARY, descendants } from "./harness.mjs";

const GL_DRIVERS = /libEGL_mesa|libGLX_mesa|swrast_dri|libLLVM/;

/**
 * Starts the program without compositing; resolves once its welcome screen reports its first
 * paint. A null in `extraEnv` leaves that name out.
 */
function startPainted(extraEnv) {
  const home = mkdtempSync(path.join(os.tmpdir(), "talewright-sw-"));
  for (const d of ["data", "config", "cache"])
    mkdirSync(path.join(home, d), { recursive: true });
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: path.join(home, "data"),
    XDG_CONFIG_HOME: path.join(home, "config"),
    XDG_CACHE_HOME: path.join(home, "cache"),
    TALEWRIGHT_CONSOLE: "1",
    TALEWRIGHT_COMPOSITING: "off",
    ...extraEnv,
  };
  for (const [name, value] of Object.entries(env))
    if (value === null) delete env[name];
  const child = spawn(BINARY, ["--new-instance"], {
    env,
    stdio: ["ignore", "ignore", "pipe"],
  });
  const stop = async () => {
    if (child.exitCode === null) {
      child.kill("SIGTERM");
      await new Promise((r) => child.once("exit", r));
    }
    rmSync(home, { recursive: true, force: true });
  };
  return new Promise((resolve, reject) => {
    let err = "";
    // A page that never paints (a web process started without its GL driver) ends the test.
    const timer = setTimeout(
      () => stop().then(() => reject(new Error(`no first paint:\n${err}`))),
      60000,
    );
    child.stderr.on("data", (d) => {
      err += d;
      if (/tw-first-paint welcome \d+/.test(err)) {
        clearTimeout(timer);
        resolve({ pid: child.pid, stop });
      }
    });
    child.once("exit", (code) =>
      reject(new Error(`the program ended (${code}) before painting:\n${err}`)),
    );
  });
}

const environOf = (pid) =>
  new Map(
    readFileSync(`/proc/${pid}/environ`, "utf8")
      .split("\0")
      .filter(Boolean)
      .map((kv) => [
        kv.slice(0, kv.indexOf("=")),
        kv.slice(kv.indexOf("=") + 1),
      ]),
  );
const webProcesses = (pid) =>
  descendants(pid).filter((p) => {
    try {
      return readFileSync(`/proc/${p}/comm`, "utf8").startsWith(
        "WebKitWebProces",
      );
    } catch {
      return false;
    }
  });

test("without compositing, the welcome screen paints and the shell's own process loads no GL driver", async () => {
  const app = await startPainted({
    GDK_GL: null,
    __EGL_VENDOR_LIBRARY_FILENAMES: null,
  });
  try {
    const maps = readFileSync(`/proc/${app.pid}/maps`, "utf8");
    assert.doesNotMatch(maps, GL_DRIVERS);
    const web = webProcesses(app.pid);
    assert.ok(web.length > 0, "a web process runs");
    for (const p of web) {
      const seen = environOf(p);
      assert.equal(seen.has("GDK_GL"), false);
      assert.equal(seen.has("__EGL_VENDOR_LIBRARY_FILENAMES"), false);
    }
  } finally {
    await app.stop();
  }
});

test("the web process gets the writer's own values of what the shell set aside for itself", async () => {
  const vendor = "/usr/share/glvnd/egl_vendor.d/50_mesa.json";
  const own = {
    GDK_GL: "gles",
    ...(existsSync(vendor) && { __EGL_VENDOR_LIBRARY_FILENAMES: vendor }),
  };
  const app = await startPainted(own);
  try {
    assert.doesNotMatch(
      readFileSync(`/proc/${app.pid}/maps`, "utf8"),
      GL_DRIVERS,
    );
    for (const p of webProcesses(app.pid)) {
      const seen = environOf(p);
      for (const [name, value] of Object.entries(own))
        assert.equal(seen.get(name), value, name);
    }
  } finally {
    await app.stop();
  }
});
