"use client";
// The whole record of one psychology card, read-only.
import { psychStep } from "@/cards/model/sdt";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { PsychFavouriteButton } from "./FavouriteHeart";
import { SdtBadge } from "./SdtBadge";
import { Block, Chips, CloseButton, LinesOrParagraph, LogoMark, tintFromBottom } from "./cardParts";
import { chainSteps, type PsychView } from "./records";

const LEVEL_COLORS: Record<string, string> = {
  Anchor: "#7c3aed",
  "Mid-Level": "#0369a1",
  Terminal: "#b91c1c",
  Counterweight: "#065f46",
};
const INTENSITY_COLORS: Record<string, string> = {
  Latent: "#6b7280",
  Active: "#d97706",
  Consuming: "#ea580c",
  Erupting: "#dc2626",
};

export const levelColor = (level: string) => LEVEL_COLORS[level] ?? "#475569";

const SIZE = {
  caption: "clamp(0.6rem, 0.9vh, 0.82rem)",
  label: "clamp(0.65rem, 1vh, 0.88rem)",
  body: "clamp(0.76rem, 1.42vh, 0.99rem)",
  title: "clamp(1.4rem, 3.2vh, 2.6rem)",
  gap: "clamp(0.4rem, 1.4vh, 1.4rem)",
  pad: "clamp(0.4rem, 1.2vh, 1.1rem)",
};

export function PsychCard({ card, onClose }: { card: PsychView; onClose?: () => void }) {
  const dark = useTheme().theme === "obsidian";
  const level = levelColor(card.level);
  const chain = chainSteps(card.psychChain);
  return (
    <article
      data-psych-card={card.id}
      style={{
        position: "relative",
        height: "100%",
        boxSizing: "border-box",
        borderRadius: 18,
        display: "flex",
        flexDirection: "column",
        padding: SIZE.pad,
        color: dark ? "#e5e7eb" : "#1f2937",
        background: dark ? "#111114" : "#fff",
        backgroundImage: tintFromBottom(level, "33", 22),
        fontSize: SIZE.body,
      }}
    >
      <div style={{ display: "flex", gap: 12 }}>
        <div style={{ flex: 1, minWidth: 0 }}>
          <div
            style={{
              fontSize: SIZE.caption,
              textTransform: "uppercase",
              letterSpacing: "0.08em",
              color: card.lensColor ?? undefined,
            }}
          >
            {card.lensName}
          </div>
          <div
            style={{
              display: "flex",
              gap: 8,
              alignItems: "center",
              fontSize: SIZE.label,
              marginTop: 4,
            }}
          >
            <span
              style={{ background: level, color: "#fff", borderRadius: 999, padding: "1px 8px" }}
            >
              {card.level}
            </span>
            <span style={{ opacity: 0.7 }}>{card.cardNum}</span>
            {card.intensity && (
              <span style={{ color: INTENSITY_COLORS[card.intensity] ?? "#6b7280" }}>
                Intensity: {card.intensity}
              </span>
            )}
          </div>
          <h2 style={{ margin: "6px 0 0", fontSize: SIZE.title, lineHeight: 1.1 }}>{card.title}</h2>
          {card.subtitle && (
            <p style={{ margin: "4px 0 0", fontStyle: "italic", opacity: 0.85 }}>{card.subtitle}</p>
          )}
          {card.thinker && (
            <p data-thinker="" style={{ margin: "2px 0 0", fontSize: SIZE.label, opacity: 0.7 }}>
              {card.thinker}
            </p>
          )}
        </div>
        <div style={{ display: "flex", flexDirection: "column", alignItems: "flex-end", gap: 8 }}>
          {onClose && <CloseButton onClose={onClose} dark={dark} />}
          <SdtBadge
            speedValue={psychStep(card.powerLogic)}
            weightValue={psychStep(card.powerEmpathy)}
            tensionValue={psychStep(card.powerSuspense)}
          />
          <PsychFavouriteButton id={card.id} />
        </div>
      </div>
      <div
        style={{
          flex: 1,
          overflowY: "auto",
          marginTop: SIZE.gap,
          lineHeight: 1.5,
          paddingBottom: 64,
        }}
      >
        {card.definition && <p style={{ margin: 0 }}>{card.definition}</p>}
        {card.aliases.length > 0 && (
          <p style={{ margin: "6px 0 0", fontSize: SIZE.label, opacity: 0.75 }}>
            Also known as {card.aliases.join(" · ")}
          </p>
        )}
        {chain.length > 0 && (
          <Block title="Psychological Chain">
            <Chips steps={chain} color={level} />
          </Block>
        )}
        {card.example && (
          <Block title="Example">
            <p style={{ margin: 0, fontStyle: "italic" }}>{card.example}</p>
          </Block>
        )}
        {(card.whenToUse.length > 0 || card.whenNotToUse.length > 0) && (
          <div style={{ display: "flex", gap: 16 }}>
            {card.whenToUse.length > 0 && (
              <Block title="When to Use" style={{ flex: 1 }}>
                <LinesOrParagraph lines={card.whenToUse} text="" bullet="•" />
              </Block>
            )}
            {card.whenNotToUse.length > 0 && (
              <Block title="When Not to Use" style={{ flex: 1 }}>
                <LinesOrParagraph lines={card.whenNotToUse} text="" bullet="•" />
              </Block>
            )}
          </div>
        )}
        {card.coreTension && (
          <Block title="Core Tension" mark="⊗">
            <p style={{ margin: 0, fontStyle: "italic" }}>{card.coreTension}</p>
          </Block>
        )}
        {card.behaviourUnderPressure && (
          <Block title="Behaviour Under Pressure">
            <p style={{ margin: 0 }}>{card.behaviourUnderPressure}</p>
          </Block>
        )}
        {card.distortion.length > 0 && (
          <Block title="Distortion">
            {card.distortion.map((d, i) => (
              <p key={i} style={{ margin: 0, fontStyle: "italic" }}>
                {d}
              </p>
            ))}
          </Block>
        )}
        {card.layers && (
          <Block title="Layers" mark="◈">
            <p style={{ margin: 0, whiteSpace: "pre-line" }}>{card.layers}</p>
          </Block>
        )}
      </div>
      {(card.generatedBy.length > 0 || card.generates.length > 0) && (
        <footer
          data-psych-foot=""
          style={{ display: "flex", gap: 24, fontSize: SIZE.label, paddingRight: 72, marginTop: 8 }}
        >
          {card.generatedBy.length > 0 && (
            <div>
              <b>Generated by</b> {card.generatedBy.join(", ")}
            </div>
          )}
          {card.generates.length > 0 && (
            <div>
              <b>Generates</b> {card.generates.join(", ")}
            </div>
          )}
        </footer>
      )}
      <LogoMark />
    </article>
  );
}

/** The psychology card over the whole window, on 50 % black; a click outside the card closes it. */
export function PsychCardViewer({ card, onClose }: { card: PsychView; onClose: () => void }) {
  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-label={card.title}
      data-psych-viewer=""
      onClick={onClose}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 9000,
        background: "rgba(0,0,0,0.5)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        onClick={(e) => e.stopPropagation()}
        style={{ height: "85vh", aspectRatio: "3 / 4", maxWidth: "94vw" }}
      >
        <PsychCard card={card} onClose={onClose} />
      </div>
    </div>
  );
}
