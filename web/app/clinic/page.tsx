import { pageMeta } from "@/frame/pageMeta";
import { RoutePlaceholder } from "@/frame/RoutePlaceholder";

export const metadata = pageMeta();

export default function Page() {
  return <RoutePlaceholder title="The Clinic" route="/clinic" />;
}
