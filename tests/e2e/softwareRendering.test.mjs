// The program as it runs on a machine without a GPU, with no WebDriver in the path (the
// driver's runs composite): its pages paint and run their scripts, the shell's own process
// loads no GL driver, and the web process gets the environment the writer started it with.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { test } from "node:test";

import { startUntilPainted, homeDirs, stop } from "./firstPaint.mjs";
import { BINARY, descendants } from "./harness.mjs";

const GL_DRIVERS = /libEGL_mesa|libGLX_mesa|swrast_dri|libLLVM/;

/**
 * Starts the program without compositing; resolves once its welcome screen reports its first
 * paint. A null in `extraEnv` leaves that name out.
 */
async function startPainted(extraEnv) {
  const dirs = homeDirs();
  Object.assign(dirs.env, { TALEWRIGHT_COMPOSITING: "off", ...extraEnv });
  for (const [name, value] of Object.entries(dirs.env)) if (value === null) delete dirs.env[name];
  const { child, home } = await startUntilPainted(BINARY, ["--new-instance"], {
    dirs,
  });
  return { pid: child.pid, stop: () => stop(child, home) };
}

const environOf = (pid) =>
  new Map(
    readFileSync(`/proc/${pid}/environ`, "utf8")
      .split("\0")
      .filter(Boolean)
      .map((kv) => [kv.slice(0, kv.indexOf("=")), kv.slice(kv.indexOf("=") + 1)]),
  );
const webProcesses = (pid) =>
  descendants(pid).filter((p) => {
    try {
      return readFileSync(`/proc/${p}/comm`, "utf8").startsWith("WebKitWebProces");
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
    assert.doesNotMatch(readFileSync(`/proc/${app.pid}/maps`, "utf8"), GL_DRIVERS);
    for (const p of webProcesses(app.pid)) {
      const seen = environOf(p);
      for (const [name, value] of Object.entries(own)) assert.equal(seen.get(name), value, name);
    }
  } finally {
    await app.stop();
  }
});
