"use client";
// The Export tool's menu: this beat as Word, Markdown or a web page, or copied; the whole stack
// as a web page.
export type ExportKind = "docx" | "md" | "html" | "html-meta" | "copy" | "stack" | "stack-meta";

export function ExportMenu({
  hasStack,
  background,
  onPick,
  onClose,
}: {
  hasStack: boolean;
  background: string;
  onPick: (k: ExportKind) => void;
  onClose: () => void;
}) {
  const item = (k: ExportKind, label: string) => (
    <button
      key={k}
      role="menuitem"
      data-testid={`export-${k}`}
      onClick={() => {
        onClose();
        onPick(k);
      }}
      style={{
        display: "block",
        width: "100%",
        textAlign: "left",
        border: "none",
        background: "transparent",
        color: "inherit",
        font: "inherit",
        padding: "3px 6px",
        cursor: "pointer",
      }}
    >
      {label}
    </button>
  );
  const head = (t: string) => (
    <div style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.5, marginTop: 4 }}>{t}</div>
  );
  return (
    <>
      <div style={{ position: "fixed", inset: 0, zIndex: 4 }} onMouseDown={onClose} />
      <div
        role="menu"
        data-testid="export-menu"
        style={{
          position: "absolute",
          top: "100%",
          left: 0,
          zIndex: 5,
          background,
          border: "1px solid rgba(127,127,127,0.3)",
          borderRadius: 8,
          padding: 6,
          minWidth: 210,
          fontSize: 12,
        }}
      >
        {head("This beat")}
        {item("docx", "Word document (.docx)")}
        {item("md", "Markdown (.md)")}
        {item("html", "Web page (.html)")}
        {item("html-meta", "Web page, with details")}
        {item("copy", "Copy to clipboard")}
        {hasStack && (
          <>
            {head("Whole stack")}
            {item("stack", "Web page (.html)")}
            {item("stack-meta", "Web page, with details")}
          </>
        )}
      </div>
    </>
  );
}
