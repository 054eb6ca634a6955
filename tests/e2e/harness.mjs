// Drives the real program through WebKitWebDriver (W3C WebDriver over HTTP),
// each run against its own temporary data and configuration folders.
import { spawn, execFileSync } from "node:child_process";
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const BINARY = path.join(ROOT, "build", "talewright");
export const ARTIFACTS = path.join(ROOT, "test-artifacts");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Whether the process `pid` is still running. */
export const alive = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

function freePort() {
  return new Promise((resolve, reject) => {
    const srv = net.createServer();
    srv.listen(0, "127.0.0.1", () => {
      const { port } = srv.address();
      srv.close(() => resolve(port));
    });
    srv.on("error", reject);
  });
}

async function request(base, method, route, body, timeoutMs = 60000) {
  const res = await fetch(base + route, {
    method,
    signal: AbortSignal.timeout(timeoutMs),
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await res.json().catch(() => ({}));
  if (!res.ok) {
    const err = json.value?.error ?? res.status;
    throw new Error(`WebDriver ${method} ${route}: ${err} ${json.value?.message ?? ""}`);
  }
  return json.value;
}

// Every process started under `pid`, read from /proc.
export function descendants(pid) {
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch {
      // ended while we looked
    }
  }
  const out = [];
  const walk = (p) => {
    for (const c of children.get(p) ?? []) {
      out.push(c);
      walk(c);
    }
  };
  walk(pid);
  return out;
}

export class App {
  constructor({ driver, base, sessionId, home }) {
    Object.assign(this, { driver, base, sessionId, home });
  }
  get dataDir() {
    return path.join(this.home, "data", "talewright");
  }
  get configDir() {
    return path.join(this.home, "config", "talewright");
  }
  get openerLog() {
    return path.join(this.home, "opened.txt");
  }
  openedUrls() {
    return existsSync(this.openerLog)
      ? readFileSync(this.openerLog, "utf8").split("\n").filter(Boolean)
      : [];
  }
  cmd(method, route, body) {
    return request(this.base, method, `/session/${this.sessionId}${route}`, body);
  }
  url() {
    return this.cmd("GET", "/url");
  }
  title() {
    return this.cmd("GET", "/title");
  }
  navigate(url) {
    return this.cmd("POST", "/url", { url });
  }
  execute(script, ...args) {
    return this.cmd("POST", "/execute/sync", { script, args });
  }
  // `script` is an async function body; its return value is the result.
  run(script, ...args) {
    return this.cmd("POST", "/execute/async", {
      script: `const done = arguments[arguments.length - 1];
        (async (...a) => { ${script} })(...Array.from(arguments).slice(0, -1))
          .then((v) => done({ ok: true, v }), (e) => done({ ok: false, e: String(e && e.message ? e.message : e) }));`,
      args,
    }).then((r) => {
      if (!r.ok) throw new Error(r.e);
      return r.v;
    });
  }
  // Calls a native command from the page; resolves {ok, value} or {ok:false, error}.
  invoke(name, args = {}) {
    return this.cmd("POST", "/execute/async", {
      script: `const done = arguments[2];
        window.__TALEWRIGHT__.invoke(arguments[0], arguments[1])
          .then((value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error) }));`,
      args: [name, args],
    });
  }
  async waitFor(script, { timeout = 15000, interval = 100 } = {}, ...args) {
    const end = Date.now() + timeout;
    let last;
    while (Date.now() < end) {
      try {
        last = await this.execute(script, ...args);
        if (last) return last;
      } catch (e) {
        last = e;
      }
      await sleep(interval);
    }
    throw new Error(`timed out waiting for: ${script} (last: ${last})`);
  }
  async screenshot(name) {
    const png = await this.cmd("GET", "/screenshot");
    mkdirSync(ARTIFACTS, { recursive: true });
    const file = path.join(ARTIFACTS, name);
    writeFileSync(file, Buffer.from(png, "base64"));
    return file;
  }
  // Sends keys to the window as a person would; GTK ignores events sent to a window directly.
  async keys(...combos) {
    const ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Talewright$"], {
      encoding: "utf8",
    })
      .split("\n")
      .filter(Boolean);
    // Several X windows carry the title; focus the first one that accepts it.
    const focused = ids.some((id) => {
      try {
        execFileSync("xdotool", ["windowfocus", "--sync", id], { stdio: "ignore" });
        return true;
      } catch {
        return false;
      }
    });
    if (!focused) throw new Error(`no Talewright window to focus (${ids.join(", ")})`);
    for (const combo of combos) execFileSync("xdotool", ["key", "--clearmodifiers", combo]);
    await sleep(300);
  }
  // Ends the session, the driver and anything of the program still running.
  async stop() {
    const leftovers = descendants(this.driver.pid);
    try {
      await request(this.base, "DELETE", `/session/${this.sessionId}`, undefined, 5000);
    } catch {
      // the program may have quit already
    }
    // The program's helper processes write out what its pages stored (local storage) as they
    // end, a second or more after the window closes on a busy machine. Killed sooner, a restart
    // could miss what the last run stored; so they are given the time a writer's quit gives them.
    const end = Date.now() + 5000;
    while (leftovers.some(alive) && Date.now() < end) await sleep(50);
    this.driver.kill("SIGTERM");
    await sleep(200);
    for (const pid of [...leftovers, ...descendants(this.driver.pid)]) {
      try {
        process.kill(pid, "SIGKILL");
      } catch {
        // already gone
      }
    }
  }
  cleanup() {
    rmSync(this.home, { recursive: true, force: true });
  }
}

// Starts the program through a fresh WebKitWebDriver. `home` reuses folders of an earlier run;
// `cwd` is the folder the program is started from.
export async function startApp({ home, env = {}, args = [], cwd } = {}) {
  home ??= mkdtempSync(path.join(os.tmpdir(), "talewright-e2e-"));
  for (const d of ["data", "config", "Documents"])
    mkdirSync(path.join(home, d), { recursive: true });
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], {
    cwd,
    env: {
      ...process.env,
      HOME: home,
      XDG_DATA_HOME: path.join(home, "data"),
      XDG_CONFIG_HOME: path.join(home, "config"),
      TALEWRIGHT_OPENER_LOG: path.join(home, "opened.txt"),
      // The driver's screenshot of a view painted without compositing (the choice on a machine
      // without a GPU) can wait for ever, so the runs composite; bench/idle.mjs starts the
      // program with the machine's own choice.
      TALEWRIGHT_COMPOSITING: "on",
      // Mesa's software GL, the one a machine without a GPU has, now and then crashes the web
      // process when WebKit paints layers with it on its GPU painting threads, and the session
      // ends with it. Layers are painted on the CPU here; GL is left to the compositor.
      WEBKIT_SKIA_ENABLE_CPU_RENDERING: "1",
      ...env,
    },
    stdio: ["ignore", "ignore", "pipe"],
  });
  let stderr = "";
  driver.stderr.on("data", (d) => (stderr += d));
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; ; i++) {
    try {
      await request(base, "GET", "/status");
      break;
    } catch {
      if (i > 100) throw new Error(`WebKitWebDriver did not start: ${stderr}`);
      await sleep(100);
    }
  }
  const session = await request(base, "POST", "/session", {
    capabilities: {
      alwaysMatch: {
        "webkitgtk:browserOptions": { binary: BINARY, args: ["--automation", ...args] },
      },
    },
  });
  const app = new App({ driver, base, sessionId: session.sessionId, home });
  await app.waitFor(
    "return document.readyState === 'complete' && location.protocol === 'talewright:'",
  );
  return app;
}
