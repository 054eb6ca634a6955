import { pageMeta } from "@/frame/pageMeta";
import { RoutePlaceholder } from "@/frame/RoutePlaceholder";

export const metadata = pageMeta(
  "How-to Guide | Talewright",
  "Step-by-step guides to getting work done in Talewright.",
);

export default function Page() {
  return <RoutePlaceholder title="How-to Guide" route="/guide" />;
}
