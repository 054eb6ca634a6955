import { PSYCH_AREAS } from "@/cards/catalogue/tables";
import { pageMeta } from "@/frame/pageMeta";
import { Suspense } from "react";
import { AreaScreen } from "@/guides/library/atlas/AreaScreen";

export const metadata = pageMeta();
export const dynamicParams = false;

export function generateStaticParams() {
  return PSYCH_AREAS.map((area) => ({ area: area.slug }));
}

export default async function Page({ params }: { params: Promise<{ area: string }> }) {
  const { area } = await params;
  return (
    <Suspense>
      <AreaScreen slug={area} />
    </Suspense>
  );
}
