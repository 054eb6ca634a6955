import { pageMeta } from "@/frame/pageMeta";
import { Suspense } from "react";
import { ClinicScreen } from "@/guides/library/clinic/ClinicScreen";

export const metadata = pageMeta();

export default function Page() {
  return (
    <Suspense>
      <ClinicScreen />
    </Suspense>
  );
}
