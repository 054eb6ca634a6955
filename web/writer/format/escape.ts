/** Text safe inside HTML text and quoted attributes. */
export function escapeHtml(text: string | null | undefined): string {
  if (text === null || text === undefined) return "";
  return String(text)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&apos;");
}

/** Text matched literally when put into a regular expression (names, search text), with or
 * without the u flag. */
export function escapeRegExp(text: string | null | undefined): string {
  if (text === null || text === undefined) return "";
  return String(text).replace(/[.*+?^${}()|[\]\\/]/g, "\\$&");
}
