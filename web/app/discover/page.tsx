import { pageMeta } from "@/frame/pageMeta";
import { DeckScreen } from "@/guides/library/deck/DeckScreen";

export const metadata = pageMeta();

export default function Page() {
  return (
    <main className="route-shell" data-route="/discover">
      <DeckScreen />
    </main>
  );
}
