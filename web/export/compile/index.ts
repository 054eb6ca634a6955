// The compile engine's public face: gathering, paragraph reading, the writers and snapshots.
export * from "./types";
export * from "./gather";
export * from "./paragraphs";
export * from "./matter";
export * from "./xmlText";
export * from "./fileName";
export * from "./snapshots";
export { compileDocx, docxBookmarkName } from "./docx";
export { compileEpub } from "./epub";
export { compileFdx, compileFountain, compileTxt, scriptParagraphs } from "./script";
export { buildAnnotatedManuscriptHtml, type AnnotatedManuscriptInput } from "./annotated";
