// The page designer of one front or back matter page: title, bold and italic, layout and a
// preview whose text is edited in place.
import { useEffect, useRef } from "react";
import { sanitizeEditorHtml } from "@/writer/format";
import type { MatterPage } from "../types";
import { Choice } from "./Choice";
import { button, input, label, type Tone } from "./dialogStyles";

const FONT_PX = { small: 11, normal: 13.5, large: 17 } as const;

export function MatterPageEditor(props: {
  tone: Tone;
  page: MatterPage;
  onChange(page: MatterPage): void;
  /** Receives the function that reads the editor's current HTML. */
  bindReader(read: (() => string) | null): void;
}) {
  const t = props.tone;
  const { page } = props;
  const area = useRef<HTMLDivElement | null>(null);
  // The editor is filled when another page is selected, not on every change of this one.
  useEffect(() => {
    if (area.current) area.current.innerHTML = sanitizeEditorHtml(page.html);
    props.bindReader(() => sanitizeEditorHtml(area.current?.innerHTML ?? page.html));
    return () => props.bindReader(null);
  }, [page.id]);
  const store = () => {
    const html = sanitizeEditorHtml(area.current?.innerHTML ?? "");
    if (html !== page.html) props.onChange({ ...page, html });
  };
  const format = (cmd: "bold" | "italic") => {
    area.current?.focus();
    document.execCommand?.(cmd);
  };
  const set = (patch: Partial<MatterPage>) =>
    props.onChange({
      ...page,
      html: area.current ? sanitizeEditorHtml(area.current.innerHTML) : page.html,
      ...patch,
    });
  return (
    <div style={{ display: "flex", gap: 14, marginTop: 10 }}>
      <div style={{ flex: 1, minWidth: 0 }}>
        <div style={label(t)}>Page title</div>
        <input
          aria-label="Page title"
          style={input(t)}
          value={page.title}
          onChange={(e) => set({ title: e.target.value })}
        />
        <div style={{ display: "flex", gap: 6, marginTop: 10 }}>
          <button
            type="button"
            style={{ ...button(t), fontWeight: 700 }}
            onMouseDown={(e) => e.preventDefault()}
            onClick={() => format("bold")}
          >
            B
          </button>
          <button
            type="button"
            style={{ ...button(t), fontStyle: "italic" }}
            onMouseDown={(e) => e.preventDefault()}
            onClick={() => format("italic")}
          >
            I
          </button>
        </div>
        <div style={label(t)}>Alignment</div>
        <Choice
          tone={t}
          label="Alignment"
          value={page.align}
          onChange={(align) => set({ align })}
          options={[
            ["center", "Centred"],
            ["left", "Left"],
          ]}
        />
        <div style={label(t)}>Position</div>
        <Choice
          tone={t}
          label="Vertical position"
          value={page.vertical}
          onChange={(vertical) => set({ vertical })}
          options={[
            ["middle", "Middle"],
            ["top", "Top"],
          ]}
        />
        <div style={label(t)}>Size</div>
        <Choice
          tone={t}
          label="Size"
          value={page.size}
          onChange={(size) => set({ size })}
          options={[
            ["small", "S"],
            ["normal", "M"],
            ["large", "L"],
          ]}
        />
      </div>
      <div
        style={{
          width: 320,
          height: 480,
          flex: "none",
          boxSizing: "border-box",
          background: "#fdfdfb",
          padding: "36px 34px",
          boxShadow: "0 2px 10px rgba(0,0,0,.15)",
          display: "flex",
          flexDirection: "column",
          justifyContent: page.vertical === "middle" ? "center" : "flex-start",
        }}
      >
        <div
          ref={area}
          aria-label="Page text"
          contentEditable
          suppressContentEditableWarning
          onBlur={store}
          style={{
            outline: "none",
            fontFamily: "Georgia, serif",
            fontSize: FONT_PX[page.size],
            lineHeight: 1.75,
            color: "#1a1a2e",
            textAlign: page.align === "center" ? "center" : "left",
          }}
        />
      </div>
    </div>
  );
}
