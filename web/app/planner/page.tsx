import { pageMeta } from "@/frame/pageMeta";
import { PlannerRoute } from "@/planner/screen/PlannerRoute";

export const metadata = pageMeta();

export default function Page() {
  return <PlannerRoute />;
}
