/** One numbered step of a guide; `text` is marked up (**bold**, `keys`). */
export interface GuideStep {
  id: string;
  text: string;
  /** The step has no screenshot. */
  noPicture?: true;
}

export interface Guide {
  /** Kebab-case: also the address fragment and the screenshot folder. */
  id: string;
  title: string;
  summary: string;
  /** Which example story the guide uses, marked up. */
  example?: string;
  /** Feature name → icon file, over the defaults for this guide. */
  icons?: Record<string, string>;
  steps: GuideStep[];
}

export interface GuideSection {
  id: string;
  label: string;
  guides: Guide[];
}
