import { pageMeta } from "@/frame/pageMeta";
import { Suspense } from "react";
import { ArchiveScreen } from "@/guides/library/archive/ArchiveScreen";

export const metadata = pageMeta();

export default function Page() {
  return (
    <Suspense>
      <ArchiveScreen />
    </Suspense>
  );
}
