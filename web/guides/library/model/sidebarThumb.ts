/** Thumb of a sidebar scroller's own thin scrollbar. */
import { MIN_THUMB_PX } from "@/frame/scrollbarGeometry";

export function sidebarThumb(scrollTop: number, scrollHeight: number, clientHeight: number) {
  if (scrollHeight <= clientHeight + 1) return null;
  const height = Math.max(MIN_THUMB_PX, (clientHeight * clientHeight) / scrollHeight);
  const top = (scrollTop / (scrollHeight - clientHeight)) * (clientHeight - height);
  return { height, top };
}

/** Scroll change for a thumb dragged `dy` pixels. */
export function sidebarDrag(dy: number, scrollHeight: number, clientHeight: number) {
  const height = Math.max(MIN_THUMB_PX, (clientHeight * clientHeight) / scrollHeight);
  const free = clientHeight - height;
  return free <= 0 ? 0 : (dy / free) * (scrollHeight - clientHeight);
}
