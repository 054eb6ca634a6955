import { pageMeta } from "@/frame/pageMeta";
import { GuidePage } from "@/guides/howto/GuidePage";

export const metadata = pageMeta(
  "How-to Guide | Talewright",
  "Step-by-step guides to getting work done in Talewright.",
);

export default function Page() {
  return <GuidePage />;
}
