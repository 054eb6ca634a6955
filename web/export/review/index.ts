// What the planner page loads when a Word document comes back for review.
export { EditorialChangesDialog } from "./EditorialChangesDialog";
export {
  editorialWrites,
  MAX_DOCX_BYTES,
  NOT_MOVED,
  readReturnedDocument,
} from "./importRevisions";
export type { ReviewBoard } from "./plan";
export type { AcceptedBeat, BeatPosition, ReturnedReview, ReviewEntry } from "./types";
