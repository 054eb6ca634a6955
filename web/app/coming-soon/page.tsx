import { pageMeta } from "@/frame/pageMeta";

export const metadata = pageMeta();

export default function ComingSoon() {
  return (
    <main className="route-shell route-placeholder">
      <h1>Talewright</h1>
      <p>The complete database of narrative technique. Coming soon.</p>
    </main>
  );
}
