"use client";
// The Editorial changes dialog on the planner page, shown once a returned Word document is read.
import { useSyncExternalStore } from "react";
import type { WordReview } from "./wordReview";

export function WordReviewMount({ review, dark }: { review: WordReview; dark: boolean }) {
  const open = useSyncExternalStore(review.subscribe, review.get, review.get);
  if (!open) return null;
  const { Dialog } = open;
  return (
    <Dialog
      {...open.props}
      isDark={dark}
      onApply={review.applyEditorialPass}
      onClose={review.close}
    />
  );
}
