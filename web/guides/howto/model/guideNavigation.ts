// Which guide the address names, and which one follows it.
import type { Guide, GuideSection } from "./guideTypes";

const flatten = (sections: readonly GuideSection[]) =>
  sections.flatMap((section) => section.guides.map((guide) => ({ guide, section })));

/** The guide a fragment ("#deadline" or "deadline") names; the first guide when it names none. */
export function guideForFragment(sections: readonly GuideSection[], fragment: string): Guide {
  const id = fragment.replace(/^#/, "");
  const all = flatten(sections);
  return (all.find((e) => e.guide.id === id) ?? all[0]).guide;
}

export interface NextGuide {
  guide: Guide;
  caption: string;
}

/** The guide after `id` in reading order, captioned with its section when that changes. */
export function nextGuide(sections: readonly GuideSection[], id: string): NextGuide | null {
  const all = flatten(sections);
  const at = all.findIndex((e) => e.guide.id === id);
  const next = at < 0 ? undefined : all[at + 1];
  if (!next) return null;
  const caption = next.section === all[at].section ? "Next" : `Next, in ${next.section.label}`;
  return { guide: next.guide, caption };
}
