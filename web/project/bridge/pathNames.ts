// Path and file-name helpers of the file bridge.

/** Last path segment: the text after the last "/", or the whole path when there is none. */
export const lastSegment = (path: string): string => {
  const i = path.lastIndexOf("/");
  return i < 0 ? path : path.slice(i + 1);
};

export const joinPath = (dir: string, name: string): string =>
  dir.endsWith("/") ? dir + name : `${dir}/${name}`;

/** A bare file name for the app-data directory: no separators, no "..", no control characters. */
export function isSafeFileName(name: unknown): name is string {
  return (
    typeof name === "string" &&
    name.length > 0 &&
    name.length <= 255 &&
    !/[/\\]/.test(name) &&
    !name.includes("..") &&
    // eslint-disable-next-line no-control-regex
    !/[\u0000-\u001f]/.test(name)
  );
}

/** A backup stem names files inside the backup folder, so it may not climb out of it. */
export function isSafeStem(stem: unknown): stem is string {
  return (
    typeof stem === "string" &&
    stem.length > 0 &&
    !/[/\\]/.test(stem) &&
    stem !== "." &&
    stem !== ".." &&
    // eslint-disable-next-line no-control-regex
    !/[\u0000-\u001f]/.test(stem)
  );
}

/** The backup stem of a project path: its last segment without a final ".tlwp", any case. */
export const backupStem = (path: string): string => lastSegment(path).replace(/\.tlwp$/i, "");

export function bytesToBase64(bytes: Uint8Array): string {
  let bin = "";
  const CHUNK = 0x8000;
  for (let i = 0; i < bytes.length; i += CHUNK) {
    bin += String.fromCharCode(...bytes.subarray(i, i + CHUNK));
  }
  return btoa(bin);
}

export function base64ToBytes(b64: string): Uint8Array {
  const bin = atob(b64);
  const out = new Uint8Array(bin.length);
  for (let i = 0; i < bin.length; i++) out[i] = bin.charCodeAt(i);
  return out;
}
