import { pageMeta } from "@/frame/pageMeta";
import { NamesScreen } from "@/guides/library/names/NamesScreen";

export const metadata = pageMeta(
  "Character Names | Talewright",
  "Browse over 11,000 male and female character names by theme or alphabetically.",
);

export default function Page() {
  return <NamesScreen />;
}
