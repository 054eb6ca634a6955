// "How this report works, and how to fill it": the view's what, why and hints.
import { useState } from "react";
import { REPORT_INFO, type ReportViewId } from "../model/reportViews";

export function ReportInfoBox({
  infoKey,
  startOpen,
}: {
  infoKey: ReportViewId;
  startOpen: boolean;
}) {
  const [open, setOpen] = useState(startOpen);
  const info = REPORT_INFO[infoKey];
  return (
    <div className="rh-info" data-info-open={open}>
      <button
        type="button"
        className="rh-info-toggle"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <span className="rh-info-i">i</span>
        <span style={{ flex: 1 }}>How this report works, and how to fill it</span>
        <span>{open ? "▲" : "▼"}</span>
      </button>
      {open && (
        <div className="rh-info-body">
          <div>
            <h4>What it shows</h4>
            {info.what}
          </div>
          <div>
            <h4>Why it matters</h4>
            {info.why}
          </div>
          <div>
            <h4>How to populate it</h4>
            <ul>
              {info.populate.map((h) => (
                // The hints are this program's own constant fragments with <b> marks only.
                <li key={h} dangerouslySetInnerHTML={{ __html: h }} />
              ))}
            </ul>
          </div>
        </div>
      )}
    </div>
  );
}
