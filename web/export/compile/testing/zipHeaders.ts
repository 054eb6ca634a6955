// The compression method of every local file header in the archive (0 = stored).
export function localHeaderMethods(zip: Uint8Array): number[] {
  const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  const out: number[] = [];
  for (let at = 0; at + 30 <= zip.length;) {
    if (view.getUint32(at, true) !== 0x04034b50) break;
    out.push(view.getUint16(at + 8, true));
    const size = view.getUint32(at + 18, true);
    at += 30 + view.getUint16(at + 26, true) + view.getUint16(at + 28, true) + size;
  }
  return out;
}
