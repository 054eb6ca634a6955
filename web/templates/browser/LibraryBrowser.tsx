"use client";
// The templates browser over the whole library: its own chunk, loaded the first time the
// panel opens, so the library's rows are not part of the planner's start.
import { STORY_TEMPLATES } from "@/templates/library/storyTemplates";
import { TemplateBrowser, type TemplateBrowserProps } from "./TemplateBrowser";

export default function LibraryBrowser(p: Omit<TemplateBrowserProps, "sheets">) {
  return <TemplateBrowser sheets={STORY_TEMPLATES} {...p} />;
}
