"use client";
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { useStoredIdSet } from "./useStoredIdSet";

export const FAVOURITES_KEY = "qx-favourites";
export const PSYCH_FAVOURITES_KEY = "qx-psych-favourites";

export interface FavouritesContextValue {
  favourites: Set<number>;
  favouriteCount: number;
  isHydrated: boolean;
  isFavourite: (id: number) => boolean;
  toggleFavourite: (id: number) => void;
  clearFavourites: () => void;
}

export interface PsychFavouritesContextValue {
  psychFavourites: Set<number>;
  psychFavouriteCount: number;
  isHydrated: boolean;
  isPsychFavourite: (id: number) => boolean;
  togglePsychFavourite: (id: number) => void;
  clearPsychFavourites: () => void;
}

const none = () => {};

const FavouritesContext = createContext<FavouritesContextValue>({
  favourites: new Set(),
  favouriteCount: 0,
  isHydrated: false,
  isFavourite: () => false,
  toggleFavourite: none,
  clearFavourites: none,
});

const PsychFavouritesContext = createContext<PsychFavouritesContextValue>({
  psychFavourites: new Set(),
  psychFavouriteCount: 0,
  isHydrated: false,
  isPsychFavourite: () => false,
  togglePsychFavourite: none,
  clearPsychFavourites: none,
});

export const useFavourites = () => useContext(FavouritesContext);
export const usePsychFavourites = () => useContext(PsychFavouritesContext);

/** The writer's favourite technique cards; they belong to the writer, not to a project. */
export function FavouritesProvider({ children }: { children: ReactNode }) {
  const { ids, isHydrated, toggle, clear } = useStoredIdSet(FAVOURITES_KEY);
  const value = useMemo<FavouritesContextValue>(
    () => ({
      favourites: ids,
      favouriteCount: ids.size,
      isHydrated,
      isFavourite: (id) => ids.has(id),
      toggleFavourite: toggle,
      clearFavourites: clear,
    }),
    [ids, isHydrated, toggle, clear],
  );
  return <FavouritesContext.Provider value={value}>{children}</FavouritesContext.Provider>;
}

/** The writer's favourite psychology cards. */
export function PsychFavouritesProvider({ children }: { children: ReactNode }) {
  const { ids, isHydrated, toggle, clear } = useStoredIdSet(PSYCH_FAVOURITES_KEY);
  const value = useMemo<PsychFavouritesContextValue>(
    () => ({
      psychFavourites: ids,
      psychFavouriteCount: ids.size,
      isHydrated,
      isPsychFavourite: (id) => ids.has(id),
      togglePsychFavourite: toggle,
      clearPsychFavourites: clear,
    }),
    [ids, isHydrated, toggle, clear],
  );
  return (
    <PsychFavouritesContext.Provider value={value}>{children}</PsychFavouritesContext.Provider>
  );
}
