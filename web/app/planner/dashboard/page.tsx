import { pageMeta } from "@/frame/pageMeta";
import { DashboardRoute } from "@/story/dashboard/DashboardRoute";

export const metadata = pageMeta("Talewright Dashboard");

export default function Page() {
  return <DashboardRoute />;
}
