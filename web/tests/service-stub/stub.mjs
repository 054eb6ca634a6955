// A loopback stand-in for the maker's service: signed release notices, visit reports, help
// articles, and a record of every request for the tests to inspect. Started by the tests.
import { createHash, createPrivateKey, createPublicKey, sign, verify } from "node:crypto";
import http from "node:http";

// A fixed test key, so a program built with TEST_PUBLIC_KEY_HEX trusts these notices.
const SEED = createHash("sha256").update("talewright test release key").digest();
const PKCS8_PREFIX = Buffer.from("302e020100300506032b657004220420", "hex");
const privateKey = createPrivateKey({
  key: Buffer.concat([PKCS8_PREFIX, SEED]),
  format: "der",
  type: "pkcs8",
});
const publicKey = createPublicKey(privateKey);
export const TEST_PUBLIC_KEY_HEX = publicKey
  .export({ format: "der", type: "spki" })
  .subarray(-32)
  .toString("hex");

/** The line that separates release-notice signatures from any other (31 bytes). */
export const DEFAULT_NOTICE_TAG = "Talewright release notice, v1.\n";

export function signNotice(payloadObject, { tag = DEFAULT_NOTICE_TAG, key = privateKey } = {}) {
  const payload = Buffer.from(JSON.stringify(payloadObject));
  const sig = sign(null, Buffer.concat([Buffer.from(tag), payload]), key);
  return { payload: payload.toString("base64"), sig: sig.toString("base64") };
}

/** What the native check does, for pages tested without the shell. */
export function verifyNotice(payloadB64, sigB64, tag = DEFAULT_NOTICE_TAG) {
  const payload = Buffer.from(String(payloadB64), "base64");
  const sig = Buffer.from(String(sigB64), "base64");
  if (sig.length !== 64) throw new Error("signature must be 64 bytes");
  if (!verify(null, Buffer.concat([Buffer.from(tag), payload]), publicKey, sig))
    throw new Error("signature does not match any trusted key");
  const parsed = JSON.parse(payload.toString("utf8"));
  if (parsed.v !== 1) throw new Error(`unsupported notice version ${parsed.v}`);
  return { version: parsed.version, downloadUrl: parsed.downloadUrl };
}

// The help list as the service sends it: sections of articles, some with their HTML.
const HELP = [
  {
    id: "basics",
    label: "Basics",
    articles: [
      { id: "getting-started", label: "Getting started", html: "<p>Start a board.</p>" },
      { id: "saving", label: "Saving your work" },
    ],
  },
  {
    id: "boards",
    label: "Boards",
    articles: [{ id: "tracks", label: "Tracks" }],
  },
];
const HELP_HTML = {
  saving:
    '<p>Use File ▸ Save.</p><script>window.__helpScript = true</script><img src="x" onerror="window.__helpHandler = true">',
  tracks: "<p>A track is a row of scenes.</p>",
};

/**
 * Starts the stand-in on 127.0.0.1. `notice`: null (no notice), or {version, downloadUrl,
 * forged} where forged signs with another key. Returns its address, the request log and controls.
 */
export function startServiceStub({ port = 0, tag = DEFAULT_NOTICE_TAG } = {}) {
  const requests = [];
  const visits = [];
  let notice = null;

  const server = http.createServer((req, res) => {
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => {
      const body = Buffer.concat(chunks).toString("utf8");
      const url = new URL(req.url, "http://stub.invalid");
      requests.push({
        method: req.method,
        path: url.pathname + url.search,
        headers: req.headers,
        body,
      });

      // The page runs on another origin: answer the browser's cross-origin checks.
      const origin = req.headers.origin;
      if (origin) {
        res.setHeader("Access-Control-Allow-Origin", origin);
        res.setHeader("Access-Control-Allow-Credentials", "true");
        res.setHeader("Vary", "Origin");
      }
      if (req.method === "OPTIONS") {
        res.setHeader("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        res.setHeader("Access-Control-Allow-Headers", "content-type, x-kw-app-key");
        res.writeHead(204).end();
        return;
      }
      const json = (status, value) => {
        res.writeHead(status, { "content-type": "application/json" }).end(JSON.stringify(value));
      };

      if (req.method === "GET" && url.pathname === "/api/version") {
        if (!notice) return json(200, {});
        const payload = { v: 1, version: notice.version, downloadUrl: notice.downloadUrl ?? "" };
        const signed = notice.forged
          ? signNotice(payload, {
              tag,
              key: createPrivateKey({
                key: Buffer.concat([PKCS8_PREFIX, Buffer.alloc(32, 7)]),
                format: "der",
                type: "pkcs8",
              }),
            })
          : signNotice(payload, { tag });
        return json(200, { notice: signed });
      }
      if (req.method === "POST" && url.pathname === "/api/track-visit") {
        try {
          visits.push(JSON.parse(body).page);
        } catch {
          visits.push(null);
        }
        return json(200, { ok: true });
      }
      if (req.method === "GET" && url.pathname === "/api/help") return json(200, { data: HELP });
      const article = url.pathname.match(/^\/api\/help\/([^/]+)$/);
      if (req.method === "GET" && article) {
        const id = decodeURIComponent(article[1]);
        return Object.hasOwn(HELP_HTML, id)
          ? json(200, { data: { id, html: HELP_HTML[id] } })
          : json(404, { error: "not found" });
      }
      // Stands in for the native signature check when pages run without the shell.
      if (req.method === "POST" && url.pathname === "/__test/verify-release-notice") {
        try {
          const { payloadB64, sigB64 } = JSON.parse(body);
          return json(200, verifyNotice(payloadB64, sigB64, tag));
        } catch (err) {
          return json(400, { error: String(err.message ?? err) });
        }
      }
      if (url.pathname.startsWith("/api/")) return json(404, { error: "not found" });
      json(404, { error: "not found" });
    });
  });

  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const address = server.address();
      resolve({
        url: `http://127.0.0.1:${address.port}`,
        port: address.port,
        requests,
        visits,
        setNotice(next) {
          notice = next;
        },
        reset() {
          requests.length = 0;
          visits.length = 0;
          notice = null;
        },
        close: () => new Promise((done) => server.close(() => done())),
      });
    });
  });
}

// `node stub.mjs [port]` runs it on its own, e.g. for the end-to-end harness.
if (import.meta.url === `file://${process.argv[1]}`) {
  const stub = await startServiceStub({ port: Number(process.argv[2] ?? 0) });
  if (process.argv[3])
    stub.setNotice({ version: process.argv[3], downloadUrl: process.argv[4] ?? "" });
  console.log(`service stub on ${stub.url} (test key ${TEST_PUBLIC_KEY_HEX})`);
}
