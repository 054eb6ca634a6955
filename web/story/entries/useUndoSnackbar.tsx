// The "Undo" toast of removals: one at a time, 6 seconds, a new removal replaces it.
import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";

export const UNDO_TOAST_MS = 6000;

export function useUndoSnackbar(): {
  deleteWithUndo: (label: string, remove: () => void, restore: () => void) => void;
  snackbar: ReactNode;
} {
  const [toast, setToast] = useState<{ label: string; restore: () => void } | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const clear = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => clear, []);
  const deleteWithUndo = useCallback((label: string, remove: () => void, restore: () => void) => {
    remove();
    clear();
    setToast({ label, restore });
    timer.current = setTimeout(() => setToast(null), UNDO_TOAST_MS);
  }, []);
  const snackbar = toast && (
    <div role="status" className="qx-undo-toast" style={TOAST}>
      <span>{toast.label}</span>
      <button
        type="button"
        onClick={() => {
          clear();
          toast.restore();
          setToast(null);
        }}
        style={{ background: "none", border: "none", color: "#93c5fd", cursor: "pointer" }}
      >
        Undo
      </button>
    </div>
  );
  return { deleteWithUndo, snackbar };
}

const TOAST = {
  position: "fixed",
  bottom: 24,
  left: "50%",
  transform: "translateX(-50%)",
  zIndex: 300,
  display: "flex",
  gap: 12,
  alignItems: "center",
  background: "#1f2937",
  color: "#f9fafb",
  padding: "8px 14px",
  borderRadius: 8,
  boxShadow: "0 4px 16px rgba(0,0,0,0.4)",
  fontSize: 13,
} as const;
