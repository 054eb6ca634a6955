import { AtlasIndex } from "@/guides/library/atlas/AtlasIndex";
import { pageMeta } from "@/frame/pageMeta";

export const metadata = pageMeta();

export default function Page() {
  return <AtlasIndex />;
}
