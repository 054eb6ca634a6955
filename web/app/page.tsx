import { pageMeta } from "@/frame/pageMeta";
import { Redirect } from "@/frame/Redirect";

export const metadata = pageMeta();

export default function StartPage() {
  return <Redirect to="/planner" />;
}
