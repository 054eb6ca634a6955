"use client";
// "/discover": unseen techniques dealt one at a time, with the seen list kept in browser storage.
import { useCallback, useEffect, useRef, useState } from "react";
import { TechniqueCard, techniqueView, type TechniqueView } from "@/cards/library";
import { tintFromBottom } from "@/cards/library/cardParts";
import { getTechniqueRecord } from "@/cards/library/catalogueRequests";
import { getLensColor } from "@/cards/model/lensColors";
import { apiPath } from "@/frame/apiPath";
import { STAGES } from "@/cards/catalogue/tables";
import {
  buildDeck,
  deckProgress,
  parseSeen,
  SEEN_KEY,
  stepNext,
  type DeckId,
} from "../model/studyDeck";
import { getJson, LOAD_FAILED, useCatalogue } from "../useCatalogue";

const readSeen = () => {
  try {
    return parseSeen(localStorage.getItem(SEEN_KEY));
  } catch {
    return new Set<number>();
  }
};
const storeSeen = (seen: Set<number>) => {
  try {
    localStorage.setItem(SEEN_KEY, JSON.stringify([...seen]));
  } catch {
    /* storage refused: the deck still works for this visit */
  }
};

const arrow = (side: "left" | "right", dim: boolean) => ({
  position: "absolute" as const,
  [side]: 8,
  zIndex: 2,
  top: "50%",
  fontSize: 40,
  border: "none",
  background: "none",
  cursor: dim ? "default" : "pointer",
  opacity: dim ? 0.25 : 0.8,
  color: "inherit",
});

export function DeckScreen() {
  const ids = useCatalogue<{ techniques: DeckId[] }>(apiPath(["techniques", "ids"]), getJson);
  const [stage, setStage] = useState("All");
  const [deck, setDeck] = useState<number[] | null>(null);
  const [pos, setPos] = useState(0);
  const [cards, setCards] = useState<Map<number, TechniqueView>>(new Map());
  const asked = useRef(new Set<number>());
  const all = ids.state === "ready" ? ids.data.techniques : null;

  const rebuild = useCallback(
    (s: string, seen: Set<number>) => {
      if (!all) return;
      asked.current = new Set();
      setCards(new Map());
      setDeck(buildDeck(all, s, seen));
      setPos(0);
    },
    [all],
  );
  // A new id list builds the deck of the stage shown; stage changes rebuild it themselves.
  useEffect(() => rebuild(stage, readSeen()), [rebuild]);

  useEffect(() => {
    if (!deck) return;
    for (const id of deck.slice(pos, pos + 4)) {
      if (asked.current.has(id)) continue;
      asked.current.add(id);
      void getTechniqueRecord(id).then(
        (r) => r && setCards((m) => new Map(m).set(id, techniqueView(r))),
      );
    }
  }, [deck, pos]);

  const reset = () => {
    storeSeen(new Set());
    rebuild(stage, new Set());
  };
  const next = () => {
    if (!deck) return;
    const step = stepNext(pos, deck.length);
    if (!step) return;
    const seen = readSeen();
    seen.add(deck[step.seenIndex]);
    storeSeen(seen);
    setPos(step.position);
  };
  const back = () => pos > 0 && setPos(pos - 1);
  const touch = useRef<{ x: number; y: number } | null>(null);

  if (ids.state === "failed") return <p style={{ padding: 24 }}>{LOAD_FAILED}</p>;
  if (!deck) return <p style={{ padding: 24 }}>Building your deck…</p>;
  const tabs = (
    <div role="tablist" style={{ display: "flex", gap: 6, justifyContent: "center" }}>
      {["All", ...STAGES].map((s) => (
        <button
          key={s}
          type="button"
          role="tab"
          aria-selected={s === stage}
          onClick={() => (setStage(s), rebuild(s, readSeen()))}
        >
          {s}
        </button>
      ))}
      <button type="button" onClick={reset}>
        Reset deck
      </button>
    </div>
  );
  if (!deck.length)
    return (
      <div style={{ padding: 24, textAlign: "center" }}>
        {tabs}
        <h2>All cards seen!</h2>
        <p>Reset the deck to start again.</p>
        <button type="button" onClick={reset}>
          Reset &amp; Start Again
        </button>
      </div>
    );
  const { remaining, percent } = deckProgress(pos, deck.length);
  const card = cards.get(deck[pos]);
  const lens = card ? card.lensColor || getLensColor(card.categoryName) : null;
  return (
    <div style={{ padding: 24 }}>
      {tabs}
      <div data-deck-progress="" style={{ textAlign: "center", margin: "12px 0" }}>
        {remaining} remaining · {percent}%
        <div style={{ height: 4, background: "#e2e8f0", borderRadius: 2, marginTop: 4 }}>
          <div
            style={{ width: `${percent}%`, height: 4, background: "#4f46e5", borderRadius: 2 }}
          />
        </div>
      </div>
      <div
        style={{ position: "relative", maxWidth: 640, margin: "0 auto", padding: "0 48px" }}
        onTouchStart={(e) => (touch.current = { x: e.touches[0].clientX, y: e.touches[0].clientY })}
        onTouchEnd={(e) => {
          const start = touch.current;
          touch.current = null;
          if (!start) return;
          const dx = e.changedTouches[0].clientX - start.x;
          const dy = e.changedTouches[0].clientY - start.y;
          if (Math.abs(dx) > 55 && Math.abs(dx) > Math.abs(dy)) (dx < 0 ? next : back)();
        }}
      >
        <div
          className="technique-card-container"
          data-deck-card={deck[pos]}
          style={{
            backgroundImage: tintFromBottom(lens, "38", 22),
            height: "70vh",
            aspectRatio: "3 / 4",
            maxWidth: "100%",
            margin: "0 auto",
            overflow: "auto",
            borderRadius: 16,
          }}
        >
          {card ? <TechniqueCard {...card} /> : <p>Loading…</p>}
        </div>
        <button
          type="button"
          aria-label="Previous technique"
          aria-disabled={pos === 0}
          onClick={back}
          style={arrow("left", pos === 0)}
        >
          ‹
        </button>
        <button
          type="button"
          aria-label="Next technique"
          aria-disabled={pos === deck.length - 1}
          onClick={next}
          style={arrow("right", pos === deck.length - 1)}
        >
          ›
        </button>
      </div>
    </div>
  );
}
