import { pageMeta } from "@/frame/pageMeta";
import { Redirect } from "@/frame/Redirect";

export const metadata = pageMeta();

export default function Page() {
  return <Redirect to="/talewright" />;
}
