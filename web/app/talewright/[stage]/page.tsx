import { STAGE_SLUGS } from "@/cards/catalogue/tables";
import { pageMeta } from "@/frame/pageMeta";
import { Suspense } from "react";
import { StageScreen } from "@/guides/library/atlas/StageScreen";

export const metadata = pageMeta();
export const dynamicParams = false;

export function generateStaticParams() {
  return Object.keys(STAGE_SLUGS).map((stage) => ({ stage }));
}

export default async function Page({ params }: { params: Promise<{ stage: string }> }) {
  const { stage } = await params;
  return (
    <Suspense>
      <StageScreen slug={stage} />
    </Suspense>
  );
}
