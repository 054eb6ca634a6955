import { pageMeta } from "@/frame/pageMeta";
import { FavouritesScreen } from "@/guides/library/favourites/FavouritesScreen";

export const metadata = pageMeta();

export default function Page() {
  return <FavouritesScreen />;
}
