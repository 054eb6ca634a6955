import { pageMeta } from "@/frame/pageMeta";
import { RoutePlaceholder } from "@/frame/RoutePlaceholder";

export const metadata = pageMeta("Talewright Dashboard");

export default function Page() {
  return <RoutePlaceholder title="Dashboard" route="/planner/dashboard" />;
}
