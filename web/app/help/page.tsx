import { pageMeta } from "@/frame/pageMeta";
import { RoutePlaceholder } from "@/frame/RoutePlaceholder";

export const metadata = pageMeta("Help | Talewright", "Guides and documentation for Talewright.");

export default function Page() {
  return <RoutePlaceholder title="Help" route="/help" />;
}
