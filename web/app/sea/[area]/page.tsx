import { PSYCH_AREAS } from "@/cards/catalogue/tables";
import { pageMeta } from "@/frame/pageMeta";
import { RoutePlaceholder } from "@/frame/RoutePlaceholder";

export const metadata = pageMeta();
export const dynamicParams = false;

export function generateStaticParams() {
  return PSYCH_AREAS.map((area) => ({ area: area.slug }));
}

export default async function Page({ params }: { params: Promise<{ area: string }> }) {
  const { area } = await params;
  const label = PSYCH_AREAS.find((a) => a.slug === area)?.label ?? area;
  return <RoutePlaceholder title={label} route={`/sea/${area}`} />;
}
