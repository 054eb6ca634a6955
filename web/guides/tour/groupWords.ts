// The tour's group placeholders filled with the writing style's words for a group of scenes.
import { GROUP_LABEL, type WritingStyle } from "@/writer/format";

const PLACEHOLDER = /\{(Groups|groups|Group|group)\}/g;

export function fillGroupWords(text: string, style: WritingStyle = "book"): string {
  const words = GROUP_LABEL[style] ?? GROUP_LABEL.book;
  return text.replace(PLACEHOLDER, (_, name: string) => {
    switch (name) {
      case "Groups":
        return words.many;
      case "groups":
        return words.many.toLowerCase();
      case "Group":
        return words.one;
      default:
        return words.one.toLowerCase();
    }
  });
}

export const hasGroupPlaceholder = (text: string) => new RegExp(PLACEHOLDER.source).test(text);
