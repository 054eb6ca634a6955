import { pageMeta } from "@/frame/pageMeta";
import { PlannerPage } from "@/planner/screen/PlannerPage";

export const metadata = pageMeta();

export default function Page() {
  return <PlannerPage />;
}
