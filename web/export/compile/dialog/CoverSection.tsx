// "Cover (EPUB)": upload, replace or remove the e-book cover, with a preview.
import { useRef } from "react";
import { button, label, note, type Tone } from "./dialogStyles";

export function CoverSection(props: {
  tone: Tone;
  cover: string | null;
  error: string | null;
  onFile(file: File): void;
  onRemove(): void;
}) {
  const t = props.tone;
  const picker = useRef<HTMLInputElement | null>(null);
  return (
    <section aria-label="Cover (EPUB)">
      <div style={label(t)}>Cover (EPUB)</div>
      <div style={note(t)}>
        Embedded as the book cover e-readers show in their library. EPUB only: Word and plain text
        never include it.
      </div>
      {props.error && <div style={{ color: "#dc2626", fontSize: 12 }}>{props.error}</div>}
      <div style={{ display: "flex", gap: 10, alignItems: "center", marginTop: 6 }}>
        <button type="button" style={button(t)} onClick={() => picker.current?.click()}>
          {props.cover ? "Replace image" : "Upload image"}
        </button>
        {props.cover && (
          <button type="button" style={button(t)} onClick={props.onRemove}>
            Remove
          </button>
        )}
        <input
          ref={picker}
          type="file"
          accept="image/jpeg,image/png"
          hidden
          onChange={(e) => {
            const f = e.target.files?.[0];
            e.target.value = "";
            if (f) props.onFile(f);
          }}
        />
        {props.cover && <img src={props.cover} alt="EPUB cover preview" style={{ height: 130 }} />}
      </div>
    </section>
  );
}
