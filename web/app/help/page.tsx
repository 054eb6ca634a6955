import { pageMeta } from "@/frame/pageMeta";
import { HelpRoute } from "@/guides/help/HelpRoute";

export const metadata = pageMeta("Help | Talewright", "Guides and documentation for Talewright.");

export default function Page() {
  return <HelpRoute />;
}
