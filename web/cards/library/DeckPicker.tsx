"use client";
import { useRef, useState } from "react";
import { CARD_DECKS, type CardDeck } from "@/cards/model/cardDecks";

export type DeckKind = "starter" | "craft" | "psych";

const KINDS: { kind: DeckKind; label: string; line: string }[] = [
  { kind: "starter", label: "Starter Packs", line: "Curated technique sets to get you started" },
  { kind: "craft", label: "Craft Packs", line: "Cross-genre card sets to master one skill" },
  { kind: "psych", label: "Psychology", line: "Psychology card sets for character depth" },
];

/** Upwards when less than 440 px remain below the button and more room is above. */
export const opensUpwards = (rect: { top: number; bottom: number }, windowHeight: number) =>
  windowHeight - rect.bottom < 440 && rect.top > windowHeight - rect.bottom;

export interface DeckPickerProps {
  openDeck: CardDeck | null;
  onOpenDeck: (id: string) => void;
  onCloseDeck: () => void;
  /** The picker's open state, closed by the panel's tabs too. */
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

export function DeckPicker({
  openDeck,
  onOpenDeck,
  onCloseDeck,
  open,
  onOpenChange,
}: DeckPickerProps) {
  const btn = useRef<HTMLButtonElement>(null);
  const [up, setUp] = useState(false);
  const [kind, setKind] = useState<DeckKind>("starter");
  const toggle = () => {
    if (!open && btn.current) {
      setUp(opensUpwards(btn.current.getBoundingClientRect(), window.innerHeight));
      if (openDeck) setKind(openDeck.kind);
    }
    onOpenChange(!open);
  };
  const line = KINDS.find((k) => k.kind === kind)!.line;
  return (
    <div style={{ position: "relative" }}>
      <button
        ref={btn}
        type="button"
        aria-expanded={open}
        data-deck-picker=""
        onClick={toggle}
        style={{
          border: "1px solid #cbd5e1",
          background: "#fff",
          borderRadius: 8,
          padding: "6px 10px",
          fontSize: 12,
          cursor: "pointer",
          color: "#1f2937",
        }}
      >
        {openDeck ? `${openDeck.emoji} ${openDeck.name}` : "Starter Packs"} {open ? "↑" : "↓"}
      </button>
      {open && (
        <div
          data-deck-dropdown={up ? "up" : "down"}
          style={{
            position: "absolute",
            right: 0,
            [up ? "bottom" : "top"]: "100%",
            margin: "6px 0",
            width: "42rem",
            maxWidth: "calc(100vw - 3rem)",
            background: "#fff",
            borderRadius: 12,
            boxShadow: "0 14px 40px rgba(15,23,42,0.22)",
            zIndex: 70,
            padding: 12,
            color: "#1f2937",
          }}
        >
          <div role="tablist" style={{ display: "flex", gap: 6 }}>
            {KINDS.map((k) => (
              <button
                key={k.kind}
                type="button"
                role="tab"
                aria-selected={kind === k.kind}
                onClick={() => setKind(k.kind)}
                style={{
                  border: "none",
                  borderRadius: 6,
                  padding: "4px 10px",
                  fontSize: 12,
                  cursor: "pointer",
                  background: kind === k.kind ? "#1f2937" : "#f1f5f9",
                  color: kind === k.kind ? "#fff" : "#334155",
                }}
              >
                {k.label}
              </button>
            ))}
          </div>
          <p style={{ fontSize: 12, opacity: 0.65, margin: "8px 0" }}>{line}</p>
          <div style={{ display: "grid", gridTemplateColumns: "repeat(3, 1fr)", gap: 8 }}>
            {CARD_DECKS.filter((d) => d.kind === kind).map((d) => (
              <button
                key={d.id}
                type="button"
                data-deck={d.id}
                onClick={() => {
                  onOpenDeck(d.id);
                  onOpenChange(false);
                }}
                style={{
                  textAlign: "left",
                  border: "1px solid #e2e8f0",
                  borderRadius: 8,
                  padding: 8,
                  background: openDeck?.id === d.id ? "#eef2ff" : "#fff",
                  cursor: "pointer",
                  color: "inherit",
                }}
              >
                <div style={{ fontWeight: 600, fontSize: 13 }}>
                  {d.emoji} {d.name} {openDeck?.id === d.id ? "✓" : ""}
                </div>
                <div
                  style={{
                    fontSize: 11,
                    opacity: 0.65,
                    display: "-webkit-box",
                    WebkitLineClamp: 2,
                    WebkitBoxOrient: "vertical",
                    overflow: "hidden",
                  }}
                >
                  {d.description}
                </div>
              </button>
            ))}
          </div>
          {openDeck && (
            <button
              type="button"
              onClick={() => (onCloseDeck(), onOpenChange(false))}
              style={{
                marginTop: 10,
                border: "none",
                background: "none",
                color: "#4f46e5",
                cursor: "pointer",
                fontSize: 12,
              }}
            >
              ← Back to my saved cards
            </button>
          )}
        </div>
      )}
    </div>
  );
}
