import { NOT_FOUND_TITLE, NotFoundPage } from "@/frame/NotFoundPage";
import { pageMeta } from "@/frame/pageMeta";

export const metadata = pageMeta(NOT_FOUND_TITLE);

export default function NotFound() {
  return <NotFoundPage />;
}
