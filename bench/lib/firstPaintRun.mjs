// The bare WebKitGTK window the figures are compared with, and the start-and-wait code the
// program's end-to-end tests share.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { ROOT } from "../../tests/e2e/harness.mjs";

export { homeDirs, startUntilPainted, stop } from "../../tests/e2e/firstPaint.mjs";

export const BARE = path.join(ROOT, "build", "bench_bare_webview");

/** Builds the bare WebKitGTK window the memory and start-up figures are compared with. */
export function buildBareWindow() {
  execFileSync(
    "sh",
    [
      "-c",
      `gcc -O2 -o '${BARE}' '${ROOT}/bench/native/bare_webview.c' $(pkg-config --cflags --libs webkit2gtk-4.1)`,
    ],
    { stdio: "inherit" },
  );
}
