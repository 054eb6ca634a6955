"use client";
// Every field of one catalogue technique, as the modal and the library pages show it.
import { getLensColor } from "@/cards/model/lensColors";
import { demandStep, speedStep, tensionStep, tensionWord } from "@/cards/model/sdt";
import { FavouriteHeart } from "./FavouriteHeart";
import { SdtBadge } from "./SdtBadge";
import { Block, Chips, CloseButton, LinesOrParagraph, LogoMark, withAlpha } from "./cardParts";
import { bulletLines, chainSteps, type TechniqueView } from "./records";
import { powerSegments } from "./sdtLevels";
import { followInPage } from "./navigation";

export interface TechniqueCardProps extends TechniqueView {
  darkMode?: boolean;
  onClose?: () => void;
  onOpenRelated?: (id: number) => void;
  prevHref?: string;
  nextHref?: string;
  showNav?: boolean;
  onPrev?: () => void;
  onNext?: () => void;
}

const POWERS = [
  { key: "powerSuspense", label: "Suspense", color: "#9333ea" },
  { key: "powerEmpathy", label: "Empathy", color: "#ec4899" },
  { key: "powerLogic", label: "Logic", color: "#374151" },
] as const;

function PowerBar({ label, color, value }: { label: string; color: string; value: number }) {
  return (
    <div data-power={label} style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 11 }}>
      <span style={{ width: 60 }}>{label}</span>
      {[0, 1, 2, 3, 4].map((i) => (
        <i
          key={i}
          data-lit={i < value ? "1" : "0"}
          style={{
            width: 14,
            height: 6,
            borderRadius: 2,
            background: i < value ? color : "rgba(148,163,184,0.3)",
          }}
        />
      ))}
    </div>
  );
}

function SideNav(p: TechniqueCardProps) {
  const arrow = (side: "left" | "right") => ({
    position: "fixed" as const,
    top: "50%",
    [side]: 16,
    width: 40,
    height: 40,
    borderRadius: 20,
    display: "flex",
    alignItems: "center",
    justifyContent: "center",
    background: "rgba(15,23,42,0.6)",
    color: "#fff",
    fontSize: 22,
    textDecoration: "none",
    border: "none",
    zIndex: 5,
  });
  if (p.prevHref !== undefined || p.nextHref !== undefined) {
    const link = (href: string | undefined, side: "left" | "right", label: string, mark: string) =>
      href ? (
        <a href={href} aria-label={label} style={arrow(side)}>
          {mark}
        </a>
      ) : (
        <span aria-hidden="true" style={{ ...arrow(side), opacity: 0.25, pointerEvents: "none" }}>
          {mark}
        </span>
      );
    return (
      <>
        {link(p.prevHref, "left", "Previous technique", "‹")}
        {link(p.nextHref, "right", "Next technique", "›")}
      </>
    );
  }
  if (!p.showNav) return null;
  return (
    <>
      <button
        type="button"
        aria-label="Previous technique"
        disabled={!p.onPrev}
        onClick={p.onPrev}
        style={arrow("left")}
      >
        ‹
      </button>
      <button
        type="button"
        aria-label="Next technique"
        disabled={!p.onNext}
        onClick={p.onNext}
        style={arrow("right")}
      >
        ›
      </button>
    </>
  );
}

export function TechniqueCard(p: TechniqueCardProps) {
  const lens = getLensColor(p.categoryName);
  const steps = [
    speedStep(p.pacingDelta),
    demandStep(p.cognitiveLoad),
    tensionStep(p.powerSuspense),
  ] as const;
  const facts = [
    p.pacingDelta && steps[0] ? `Speed: ${p.pacingDelta}` : null,
    p.cognitiveLoad && steps[1] ? `Demand: ${p.cognitiveLoad}` : null,
    tensionWord(p.powerSuspense) ? `Tension: ${tensionWord(p.powerSuspense)}` : null,
  ].filter(Boolean);
  const flow = chainSteps(p.mechFlow);
  const powers = POWERS.map((w) => ({ ...w, value: powerSegments(p[w.key]) })).filter(
    (w) => w.value !== null,
  );
  const text = p.darkMode ? "#e5e7eb" : "#1f2937";
  return (
    <article
      data-technique-card={p.id}
      style={{
        position: "relative",
        height: "100%",
        display: "flex",
        flexDirection: "column",
        color: text,
        padding: "20px 22px",
        boxSizing: "border-box",
      }}
    >
      <div style={{ display: "flex", gap: 12 }}>
        <div style={{ flex: 1, minWidth: 0 }}>
          {(p.storyStage || p.craftLens) && (
            <div
              style={{
                fontVariant: "small-caps",
                fontSize: 12,
                letterSpacing: "0.06em",
                opacity: 0.7,
              }}
            >
              {p.storyStage} › {p.craftLens}
            </div>
          )}
          <div
            style={{
              display: "flex",
              flexWrap: "wrap",
              alignItems: "center",
              gap: 6,
              fontSize: 12,
              marginTop: 6,
            }}
          >
            {p.categoryName && (
              <span
                style={{
                  background: withAlpha(lens, "22") ?? undefined,
                  color: lens,
                  borderRadius: 999,
                  padding: "2px 8px",
                  fontWeight: 600,
                }}
              >
                {p.categoryName}
              </span>
            )}
            {p.techniqueNumber && <span style={{ opacity: 0.7 }}>{p.techniqueNumber}</span>}
            {facts.length > 0 && <span style={{ opacity: 0.8 }}>{facts.join(" · ")}</span>}
          </div>
          <h2 style={{ margin: "8px 0 0", fontSize: 26 }}>{p.name}</h2>
          {p.hookLine && (
            <p data-hook-line="" style={{ margin: "4px 0 0", fontStyle: "italic", opacity: 0.85 }}>
              {p.hookLine}
            </p>
          )}
        </div>
        <div style={{ display: "flex", flexDirection: "column", alignItems: "flex-end", gap: 8 }}>
          {p.onClose && <CloseButton onClose={p.onClose} dark={p.darkMode} />}
          <SdtBadge speedValue={steps[0]} weightValue={steps[1]} tensionValue={steps[2]} />
          <FavouriteHeart id={p.id} />
        </div>
      </div>
      <hr
        style={{
          border: "none",
          borderTop: "1px solid rgba(148,163,184,0.35)",
          margin: "12px 0 0",
        }}
      />
      <div style={{ flex: 1, overflowY: "auto", fontSize: 14, lineHeight: 1.5, paddingBottom: 72 }}>
        {p.definition && <p style={{ margin: "12px 0 0" }}>{p.definition}</p>}
        {p.aliases.length > 0 && (
          <p style={{ margin: "6px 0 0", fontSize: 12, opacity: 0.75 }}>
            Also known as {p.aliases.join(" · ")}
          </p>
        )}
        {flow.length > 0 && (
          <Block title="How it works">
            <Chips steps={flow} color={lens} />
          </Block>
        )}
        {p.examples && (
          <Block title="Example">
            <p style={{ margin: 0 }}>{p.examples}</p>
          </Block>
        )}
        {(p.whenToUse || p.whenItBreaks) && (
          <div style={{ display: "flex", gap: 16 }}>
            {p.whenToUse && (
              <Block title="When to Use" mark="✓" color="#16a34a" style={{ flex: 1 }}>
                <LinesOrParagraph lines={bulletLines(p.whenToUse)} text={p.whenToUse} />
              </Block>
            )}
            {p.whenItBreaks && (
              <Block title="When It Breaks" mark="✕" color="#e11d48" style={{ flex: 1 }}>
                <LinesOrParagraph lines={bulletLines(p.whenItBreaks)} text={p.whenItBreaks} />
              </Block>
            )}
          </div>
        )}
        {p.antidote && (
          <Block title="The Antidote" mark="⚕" color="#d97706">
            <p style={{ margin: 0 }}>{p.antidote}</p>
          </Block>
        )}
        {powers.length > 0 && (
          <div style={{ display: "flex", flexDirection: "column", gap: 4, marginTop: 16 }}>
            {powers.map((w) => (
              <PowerBar key={w.key} label={w.label} color={w.color} value={w.value!} />
            ))}
          </div>
        )}
        {p.functionalQualities.length > 0 && (
          <Block title="Sub Categories">
            <div style={{ display: "flex", flexWrap: "wrap", gap: 6 }}>
              {p.functionalQualities.map((q) => (
                <a
                  key={q}
                  href={`/archive?q=${encodeURIComponent(q)}`}
                  onClick={(e) => followInPage(e, `/archive?q=${encodeURIComponent(q)}`)}
                  style={{
                    border: "1px solid rgba(148,163,184,0.5)",
                    borderRadius: 999,
                    padding: "2px 8px",
                    fontSize: 12,
                    color: "inherit",
                    textDecoration: "none",
                  }}
                >
                  {q}
                </a>
              ))}
            </div>
          </Block>
        )}
        {p.relatedTechniques.length > 0 && (
          <Block title="Related Devices">
            <div style={{ display: "flex", flexWrap: "wrap", gap: 8 }}>
              {p.relatedTechniques.map((r) => (
                <button
                  key={r.id}
                  type="button"
                  onClick={() => p.onOpenRelated?.(r.id)}
                  disabled={!p.onOpenRelated}
                  style={{
                    border: "none",
                    background: "transparent",
                    color: lens,
                    cursor: "pointer",
                    padding: 0,
                    textDecoration: "underline",
                    fontSize: 13,
                  }}
                >
                  {r.name}
                </button>
              ))}
            </div>
          </Block>
        )}
      </div>
      <LogoMark />
      <SideNav {...p} />
    </article>
  );
}
