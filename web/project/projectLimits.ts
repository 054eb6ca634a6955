// How large a project text may be: counted in UTF-16 code units of the text, not in bytes.
export const PROJECT_TEXT_LIMIT = 100 * 1_048_576;

// One UTF-16 code unit takes at most three bytes in UTF-8, so a file larger than this many
// bytes certainly holds a text over the limit and need not be read to know it.
export const PROJECT_FILE_BYTE_BOUND = 3 * PROJECT_TEXT_LIMIT;

export const formatMegabytesOf = (units: number): string =>
  `${(Math.round((units / 1_048_576) * 10) / 10).toFixed(1)} MB`;

export const tooLargeMessage = (size: string): string =>
  `This file is too large to open (${size}). Talewright will not open a project file over 100 MB.`;
