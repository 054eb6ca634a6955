"use client";
// The storage-full notice: bottom centre above everything, red ground, white text.
import { useEffect, useState, useSyncExternalStore } from "react";
import { STORAGE_FULL_TEXT, watchStorageFull, type StorageFullState } from "./storageFullNotice";

const NEVER: StorageFullState = {
  visible: false,
  close: () => {},
  subscribe: () => () => {},
  dispose: () => {},
};

export function StorageFullNotice() {
  const [state, setState] = useState<StorageFullState>(NEVER);
  useEffect(() => {
    const s = watchStorageFull(window);
    setState(s);
    return () => s.dispose();
  }, []);
  const visible = useSyncExternalStore(
    state.subscribe,
    () => state.visible,
    () => false,
  );
  if (!visible) return null;
  return (
    <div
      role="alert"
      style={{
        position: "fixed",
        bottom: 16,
        left: "50%",
        transform: "translateX(-50%)",
        zIndex: 2147483647,
        maxWidth: 420,
        display: "flex",
        alignItems: "center",
        gap: 12,
        padding: "10px 14px",
        borderRadius: 8,
        background: "#dc2626",
        color: "#fff",
        fontSize: 13,
        boxShadow: "0 4px 16px rgba(0,0,0,0.3)",
      }}
    >
      <span>{STORAGE_FULL_TEXT}</span>
      <button
        type="button"
        aria-label="Close"
        onClick={state.close}
        style={{ background: "none", border: 0, color: "#fff", cursor: "pointer", fontSize: 14 }}
      >
        ✕
      </button>
    </div>
  );
}
