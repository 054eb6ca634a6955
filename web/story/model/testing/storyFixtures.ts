// Story-element records for tests: every required field at its blank, overridable.
import type { StoryQuestion } from "../records";

export const storyQuestion = (p: Partial<StoryQuestion> = {}): StoryQuestion => ({
  id: "sq-1",
  text: "Q",
  type: "central",
  status: "open",
  raisedAt: null,
  stages: [],
  answeredAt: null,
  ...p,
});
