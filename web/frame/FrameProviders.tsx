"use client";
import type { ReactNode } from "react";
import { ArcProvider } from "./providers/ArcProvider";
import { FavouritesProvider, PsychFavouritesProvider } from "./providers/FavouritesProvider";
import { ThemeProvider } from "./providers/ThemeProvider";

/** Theme, favourites and card usage around every page, outermost first. */
export function FrameProviders({ children }: { children: ReactNode }) {
  return (
    <ThemeProvider>
      <FavouritesProvider>
        <PsychFavouritesProvider>
          <ArcProvider>{children}</ArcProvider>
        </PsychFavouritesProvider>
      </FavouritesProvider>
    </ThemeProvider>
  );
}
