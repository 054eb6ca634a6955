// Serves the static export the way the shell's asset table does, with one difference: a path
// that names no page answers the 404 shell (status 404) so the not-found page can be seen.
import { readFile, stat } from "node:fs/promises";
import http from "node:http";
import path from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".txt": "text/plain; charset=utf-8",
  ".woff2": "font/woff2",
  ".woff": "font/woff",
  ".png": "image/png",
  ".webp": "image/webp",
  ".ico": "image/x-icon",
  ".svg": "image/svg+xml",
};

async function isFile(file) {
  try {
    return (await stat(file)).isFile();
  } catch {
    return false;
  }
}

/** `overlays`: URL prefix → folder served in its place (the fixture catalogue). */
export function startStaticServer(root, overlays = {}) {
  const server = http.createServer(async (req, res) => {
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(req.url, "http://pages.invalid").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    let base = root;
    let rel = pathname;
    for (const [prefix, dir] of Object.entries(overlays)) {
      if (pathname.startsWith(prefix)) {
        base = dir;
        rel = pathname.slice(prefix.length - 1);
      }
    }
    rel = rel.replace(/\/$/, "").replace(/^\//, "") || "index.html";
    const candidates = [rel, rel + ".html", path.join(rel, "index.html")];
    for (const candidate of candidates) {
      const file = path.resolve(base, candidate);
      if (!file.startsWith(path.resolve(base))) break;
      if (await isFile(file)) {
        res.writeHead(200, {
          "content-type": TYPES[path.extname(file)] ?? "application/octet-stream",
        });
        res.end(await readFile(file));
        return;
      }
    }
    res.writeHead(404, { "content-type": TYPES[".html"] });
    res.end(await readFile(path.join(root, "404.html")));
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((done) => server.close(() => done())),
      });
    });
  });
}
