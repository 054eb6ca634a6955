"use client";
// What the imports draw on the planner page: the Scrivener dialog and the busy overlay.
import { useSyncExternalStore } from "react";
import type { ImportController } from "../importController";
import { ScrivenerImportDialog } from "./ScrivenerImportDialog";

export function ImportDialogs({ imports }: { imports: ImportController }) {
  const s = useSyncExternalStore(imports.subscribe, imports.get, imports.get);
  return (
    <>
      {s.scrivener && (
        <ScrivenerImportDialog
          groups={s.scrivener.groups}
          onClose={imports.closeScrivener}
          onImport={(choice) => void imports.buildProjectFromScrivener(choice)}
        />
      )}
      {s.overlay && (
        <div
          role="status"
          style={{
            position: "fixed",
            inset: 0,
            zIndex: 9500,
            background: "rgba(15,23,42,0.4)",
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            color: "#fff",
            fontSize: 16,
          }}
        >
          {s.overlay}
        </div>
      )}
    </>
  );
}
