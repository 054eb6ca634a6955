"use client";
// The picture of a Photo Card: taken by drop or file choice, framed, tagged, viewed, and able to
// turn into a character, location or plant.
import { useRef, useState, type CSSProperties, type DragEvent } from "react";
import { stopDown, useOutsideClose } from "@/cards/scene/useOutsideClose";
import {
  PHOTO_TYPES,
  addAsTarget,
  framingStyle,
  readSlotPhoto,
  type AddAsTarget,
  type SlotPhoto,
} from "./photoCard";
import { characterPhotoFrom, loadPhotoCardImage } from "./photoLoading";
import { PhotoFrameDialog, dialogButton, overlay, type Framing } from "./PhotoFrameDialog";
import { PhotoAddAsDialog } from "./PhotoAddAsDialog";

export interface PhotoCardBodyProps {
  photo?: unknown;
  onPhotoChange?: (photo: SlotPhoto | null) => void;
  compact?: boolean;
  miniView?: boolean;
  title?: string | null;
  chars?: string[];
  allChars?: string[];
  allLocationNames?: string[];
  /** Characters that already have a photo of their own. */
  charPhotoNames?: string[];
  onAddChar?: (name: string) => void;
  onAddLocation?: (name: string) => void;
  onAddPlantPayoff?: (name: string, type: string) => void;
  onCharsChange?: (names: string[]) => void;
  onLocationChange?: (name: string) => void;
  /** Gives a character this photo (stored by the character-photo rule). */
  onCharPhotoChange?: (name: string, dataUrl: string) => void;
  confirm?: (message: string) => boolean;
}

/** Files, or any data but plain text: a dragged card carries only text and is left alone. */
const carriesPicture = (e: DragEvent) =>
  Array.from(e.dataTransfer.types).some((t) => t === "Files" || t !== "text/plain");

const barButton: CSSProperties = {
  border: "none",
  background: "rgba(100,116,139,0.12)",
  borderRadius: 5,
  color: "inherit",
  cursor: "pointer",
  fontSize: 10,
  padding: "2px 6px",
};

export function PhotoCardBody(p: PhotoCardBodyProps) {
  const photo = readSlotPhoto(p.photo);
  const [framing, setFraming] = useState<{ dataUrl: string; initial: Framing } | null>(null);
  const [viewer, setViewer] = useState(false);
  const [over, setOver] = useState(false);
  const [menu, setMenu] = useState(false);
  const [addAs, setAddAs] = useState<AddAsTarget | null>(null);
  const [error, setError] = useState<string | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const typeBtn = useRef<HTMLButtonElement>(null);
  useOutsideClose(menu, [menuRef, typeBtn], () => setMenu(false));
  const ask = p.confirm ?? ((m: string) => window.confirm(m));

  const take = (file: File | undefined) => {
    if (!file || !file.type.startsWith("image/")) return;
    setError(null);
    loadPhotoCardImage(file).then(
      (dataUrl) => setFraming({ dataUrl, initial: { cropX: 0, cropY: 0, scale: 1 } }),
      (e: Error) => setError(e.message),
    );
  };
  const dropProps = {
    onDragOver: (e: DragEvent) => {
      if (!carriesPicture(e)) return;
      e.preventDefault();
      e.stopPropagation();
      setOver(true);
    },
    onDragLeave: () => setOver(false),
    onDrop: (e: DragEvent) => {
      if (!carriesPicture(e)) return;
      e.preventDefault();
      e.stopPropagation();
      setOver(false);
      take(e.dataTransfer.files[0]);
    },
  };

  const chooseType = (t: string | null) => {
    setMenu(false);
    if (!photo) return;
    p.onPhotoChange?.({ ...photo, subtitle: t });
    const target = t ? addAsTarget(t) : null;
    const can =
      target === "character"
        ? p.onAddChar
        : target === "location"
          ? p.onAddLocation
          : p.onAddPlantPayoff;
    if (target && can) setAddAs(target);
  };

  const add = (name: string) => {
    if (addAs === "character") {
      if (!(p.allChars ?? []).includes(name)) p.onAddChar?.(name);
      const chars = p.chars ?? [];
      if (!chars.includes(name)) p.onCharsChange?.([...chars, name]);
      const hasOwn = (p.charPhotoNames ?? []).includes(name);
      if (
        photo &&
        p.onCharPhotoChange &&
        (!hasOwn || ask(`Replace ${name}'s photo with this one?`))
      )
        void characterPhotoFrom(photo.dataUrl).then(
          (url) => p.onCharPhotoChange?.(name, url),
          () => setError("The photo could not be given to the character."),
        );
    } else if (addAs === "location") {
      if (!(p.allLocationNames ?? []).includes(name)) p.onAddLocation?.(name);
      p.onLocationChange?.(name);
    } else if (addAs) p.onAddPlantPayoff?.(name, addAs);
    setAddAs(null);
  };

  const full = !p.compact && !p.miniView;
  return (
    <div
      data-photo-body=""
      style={{ display: "flex", flexDirection: "column", gap: 4 }}
      onMouseDown={stopDown}
    >
      <input
        ref={fileInput}
        type="file"
        accept="image/*"
        aria-label="Choose photo"
        style={{ display: "none" }}
        onChange={(e) => {
          take(e.currentTarget.files?.[0]);
          e.currentTarget.value = "";
        }}
      />
      {photo ? (
        <>
          <div
            {...dropProps}
            role="button"
            data-photo=""
            aria-label="View photo"
            title="Click to view · drop to replace"
            onClick={() => setViewer(true)}
            style={{
              position: "relative",
              overflow: "hidden",
              borderRadius: 8,
              cursor: "zoom-in",
              ...(p.compact ? { height: 180 } : { aspectRatio: p.miniView ? "4 / 3" : "3 / 4" }),
            }}
          >
            {/* eslint-disable-next-line @next/next/no-img-element */}
            <img
              src={photo.dataUrl}
              alt={photo.subtitle ?? "Photo"}
              draggable={false}
              style={{ width: "100%", height: "100%", display: "block", ...framingStyle(photo) }}
            />
            {over && (
              <div
                style={{
                  position: "absolute",
                  inset: 4,
                  border: "2px dashed #8b5cf6",
                  borderRadius: 6,
                  background: "rgba(139,92,246,0.25)",
                  color: "#fff",
                  display: "flex",
                  alignItems: "center",
                  justifyContent: "center",
                  fontSize: 12,
                  fontWeight: 700,
                }}
              >
                Drop to replace
              </div>
            )}
          </div>
          <div style={{ display: "flex", gap: 4, alignItems: "center" }}>
            <button
              ref={typeBtn}
              type="button"
              onClick={() => setMenu((v) => !v)}
              style={barButton}
            >
              {photo.subtitle ?? "Type ▾"}
            </button>
            <span style={{ flex: 1 }} />
            <button
              type="button"
              onClick={() => setFraming({ dataUrl: photo.dataUrl, initial: photo })}
              style={barButton}
            >
              Re-crop
            </button>
            <button
              type="button"
              title="Remove photo"
              aria-label="Remove photo"
              onClick={() => p.onPhotoChange?.(null)}
              style={barButton}
            >
              ✕
            </button>
          </div>
        </>
      ) : (
        <button
          type="button"
          {...dropProps}
          data-photo-drop=""
          onClick={() => fileInput.current?.click()}
          style={{
            minHeight: full ? 180 : p.miniView ? 60 : 40,
            border: `1.5px dashed ${over ? "#8b5cf6" : "rgba(100,116,139,0.5)"}`,
            borderRadius: 8,
            background: over ? "rgba(139,92,246,0.08)" : "transparent",
            color: over ? "#8b5cf6" : "inherit",
            cursor: "pointer",
            display: "flex",
            flexDirection: "column",
            alignItems: "center",
            justifyContent: "center",
            gap: 2,
            fontSize: 11,
          }}
        >
          {over ? (
            "Drop photo"
          ) : (
            <>
              <span style={{ fontSize: 16 }}>⊕</span>Drop or click
            </>
          )}
        </button>
      )}
      {error && (
        <div role="alert" style={{ fontSize: 10, color: "#b91c1c" }}>
          {error}
        </div>
      )}
      {menu &&
        photo &&
        (() => {
          const r = typeBtn.current?.getBoundingClientRect();
          return (
            <div
              ref={menuRef}
              role="menu"
              aria-label="Photo type"
              style={{
                position: "fixed",
                left: r?.left ?? 0,
                bottom: r ? window.innerHeight - r.top + 4 : 0,
                minWidth: 130,
                zIndex: 80,
                background: "#fff",
                color: "#1b1e28",
                borderRadius: 8,
                boxShadow: "0 8px 24px rgba(0,0,0,0.2)",
                padding: 4,
                display: "flex",
                flexDirection: "column",
              }}
            >
              {photo.subtitle && (
                <button
                  type="button"
                  role="menuitem"
                  onClick={() => chooseType(null)}
                  style={{ ...barButton, background: "none", textAlign: "left", fontSize: 11 }}
                >
                  Clear type
                </button>
              )}
              {PHOTO_TYPES.map((t) => (
                <button
                  key={t}
                  type="button"
                  role="menuitem"
                  onClick={() => chooseType(t)}
                  style={{
                    ...barButton,
                    background: t === photo.subtitle ? "rgba(139,92,246,0.12)" : "none",
                    textAlign: "left",
                    fontSize: 11,
                  }}
                >
                  {t}
                </button>
              ))}
            </div>
          );
        })()}
      {addAs && (
        <PhotoAddAsDialog
          target={addAs}
          initialName={(p.title ?? "").trim()}
          onAdd={add}
          onClose={() => setAddAs(null)}
        />
      )}
      {framing && (
        <PhotoFrameDialog
          dataUrl={framing.dataUrl}
          initial={framing.initial}
          onCancel={() => setFraming(null)}
          onSet={(f) => {
            p.onPhotoChange?.({
              dataUrl: framing.dataUrl,
              ...f,
              subtitle: photo?.subtitle ?? null,
            });
            setFraming(null);
          }}
        />
      )}
      {viewer && photo && (
        <div
          role="presentation"
          style={overlay}
          onMouseDown={(e) => e.target === e.currentTarget && setViewer(false)}
        >
          <div
            role="dialog"
            aria-label="Photo"
            style={{
              position: "relative",
              display: "flex",
              flexDirection: "column",
              alignItems: "center",
              gap: 8,
            }}
          >
            {/* eslint-disable-next-line @next/next/no-img-element */}
            <img
              src={photo.dataUrl}
              alt={photo.subtitle ?? "Photo"}
              style={{ maxWidth: "90vw", maxHeight: "85vh", borderRadius: 8 }}
            />
            {photo.subtitle && (
              <span style={{ color: "#fff", letterSpacing: 2, fontSize: 12 }}>
                {photo.subtitle.toUpperCase()}
              </span>
            )}
            <button
              type="button"
              aria-label="Close"
              onClick={() => setViewer(false)}
              style={{
                ...dialogButton,
                position: "absolute",
                top: -14,
                right: -14,
                borderRadius: 16,
                width: 28,
                height: 28,
                padding: 0,
                background: "#1b1e28",
              }}
            >
              ✕
            </button>
          </div>
        </div>
      )}
    </div>
  );
}
