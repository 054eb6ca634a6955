"use client";
import { useCallback, useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";

export interface ToastState {
  added: boolean;
  x: number;
  y: number;
  above: boolean;
}

/** Where the toast sits: centred on the heart, 8 px below it, or above near the window's foot. */
export function toastPlace(
  rect: DOMRect | { left: number; width: number; top: number; bottom: number },
  windowHeight: number,
) {
  const above = windowHeight - rect.bottom < 90;
  return { x: rect.left + rect.width / 2, y: above ? rect.top - 8 : rect.bottom + 8, above };
}

export function useFavouriteToast() {
  const [toast, setToast] = useState<ToastState | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  const fire = useCallback((el: Element, added: boolean) => {
    setToast({ added, ...toastPlace(el.getBoundingClientRect(), window.innerHeight) });
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(() => setToast(null), 1300);
  }, []);
  return { toast, fire };
}

export function HeartIcon({
  filled,
  size = 14,
  color = "#fb7185",
}: {
  filled: boolean;
  size?: number;
  color?: string;
}) {
  return (
    <svg width={size} height={size} viewBox="0 0 24 24" aria-hidden="true">
      <path
        d="M12 21s-7.5-4.6-9.5-9.2C1.1 8.5 3.3 5 6.8 5c2 0 3.5 1.1 5.2 3 1.7-1.9 3.2-3 5.2-3 3.5 0 5.7 3.5 4.3 6.8C19.5 16.4 12 21 12 21z"
        fill={filled ? color : "none"}
        stroke={color}
        strokeWidth={2}
        strokeLinejoin="round"
      />
    </svg>
  );
}

export function FavouriteToast({ toast }: { toast: ToastState | null }) {
  if (!toast || typeof document === "undefined") return null;
  return createPortal(
    <div
      role="status"
      data-favourite-toast=""
      style={{
        position: "fixed",
        left: toast.x,
        top: toast.y,
        transform: `translate(-50%, ${toast.above ? "-100%" : "0"})`,
        zIndex: 10001,
        background: "#18181b",
        color: "#fff",
        borderRadius: 999,
        padding: "5px 12px",
        fontSize: 12,
        display: "flex",
        alignItems: "center",
        gap: 6,
        pointerEvents: "none",
        whiteSpace: "nowrap",
      }}
    >
      <HeartIcon filled={toast.added} size={12} color={toast.added ? "#fb7185" : "#e4e4e7"} />
      {toast.added ? "Saved to favourites" : "Removed from favourites"}
    </div>,
    document.body,
  );
}
