import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import {
  FAVOURITES_KEY,
  FavouritesProvider,
  PsychFavouritesProvider,
  useFavourites,
  usePsychFavourites,
} from "./FavouritesProvider";

function Probe() {
  const { favourites, favouriteCount, isHydrated, toggleFavourite, clearFavourites } =
    useFavourites();
  const { psychFavourites, togglePsychFavourite } = usePsychFavourites();
  return (
    <div>
      <output data-testid="ids">{[...favourites].join(",")}</output>
      <output data-testid="count">{favouriteCount}</output>
      <output data-testid="hydrated">{String(isHydrated)}</output>
      <output data-testid="psych">{[...psychFavourites].join(",")}</output>
      <button type="button" onClick={() => toggleFavourite(42)}>
        toggle 42
      </button>
      <button type="button" onClick={() => toggleFavourite(7)}>
        toggle 7
      </button>
      <button type="button" onClick={() => togglePsychFavourite(5)}>
        toggle psych 5
      </button>
      <button type="button" onClick={clearFavourites}>
        clear
      </button>
    </div>
  );
}

const show = () =>
  render(
    <FavouritesProvider>
      <PsychFavouritesProvider>
        <Probe />
      </PsychFavouritesProvider>
    </FavouritesProvider>,
  );
const text = (id: string) => screen.getByTestId(id).textContent;
const press = (name: string) => act(() => screen.getByText(name).click());
const stored = () => localStorage.getItem(FAVOURITES_KEY);

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe("favourites", () => {
  it("reads the stored list at mount, in insertion order", () => {
    localStorage.setItem(FAVOURITES_KEY, "[3,1,2]");
    show();
    expect(text("hydrated")).toBe("true");
    expect(text("ids")).toBe("3,1,2");
    expect(text("count")).toBe("3");
  });

  it("toggling the same card twice leaves the list as it was", () => {
    localStorage.setItem(FAVOURITES_KEY, "[1]");
    show();
    press("toggle 42");
    expect(stored()).toBe("[1,42]");
    press("toggle 42");
    expect(stored()).toBe("[1]");
    expect(text("ids")).toBe("1");
  });

  it("a stored value that is not JSON is an empty set, overwritten at the next change", () => {
    localStorage.setItem(FAVOURITES_KEY, "{oops");
    show();
    expect(text("ids")).toBe("");
    press("toggle 7");
    expect(stored()).toBe("[7]");
  });

  it("keeps technique and psychology favourites apart", () => {
    show();
    press("toggle psych 5");
    expect(localStorage.getItem("qx-psych-favourites")).toBe("[5]");
    expect(stored()).toBeNull();
    expect(text("psych")).toBe("5");
  });

  it("reads back a change another window made", () => {
    show();
    localStorage.setItem(FAVOURITES_KEY, "[9]");
    act(() => {
      window.dispatchEvent(new StorageEvent("storage", { key: FAVOURITES_KEY }));
    });
    expect(text("ids")).toBe("9");
  });

  it("never drops another window's change when writing its own", () => {
    show();
    // Another window adds 9; this window's toggle arrives before any storage event.
    localStorage.setItem(FAVOURITES_KEY, "[9]");
    press("toggle 42");
    expect(stored()).toBe("[9,42]");
    expect(text("ids")).toBe("9,42");
  });

  it("clear empties the stored list", () => {
    localStorage.setItem(FAVOURITES_KEY, "[1,2]");
    show();
    press("clear");
    expect(stored()).toBe("[]");
    expect(text("count")).toBe("0");
  });
});
