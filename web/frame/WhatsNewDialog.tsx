"use client";
import { useCallback, useEffect, useState } from "react";
import { APP_VERSION, WHATS_NEW, WHATS_NEW_FALLBACK } from "./appInfo";
import { hideImage } from "./hideImage";
import { Z } from "./layers";
import { opensAtLaunch, readWhatsNewKeys, storeWhatsNewClose } from "./whatsNewState";

function browserStorage(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

/** The features of this release: at launch until opted out for this version, and from the Help menu. */
export function WhatsNewDialog() {
  const [open, setOpen] = useState(false);
  const [selected, setSelected] = useState(0);
  const [hide, setHide] = useState(false);

  useEffect(() => {
    if (WHATS_NEW.length === 0) return;
    const stored = readWhatsNewKeys(browserStorage());
    setHide(stored.hide);
    if (opensAtLaunch(stored, APP_VERSION)) setOpen(true);
  }, []);

  useEffect(() => {
    const reopen = () => {
      setSelected(0);
      setOpen(true);
    };
    window.addEventListener("whats-new-open", reopen);
    return () => window.removeEventListener("whats-new-open", reopen);
  }, []);

  const close = useCallback(() => {
    storeWhatsNewClose(browserStorage(), APP_VERSION, hide);
    setOpen(false);
  }, [hide]);

  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") close();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [open, close]);

  if (!open || WHATS_NEW.length === 0) return null;
  const index = Math.min(selected, WHATS_NEW.length - 1);
  const entry = WHATS_NEW[index];

  return (
    <div
      className="whats-new-backdrop"
      style={{ zIndex: Z.whatsNew }}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) close();
      }}
    >
      <div className="whats-new-card" role="dialog" aria-modal="true" aria-label="New Updates">
        <div className="whats-new-side">
          <div className="whats-new-head">
            {/* eslint-disable-next-line @next/next/no-img-element */}
            <img src="/talewright-logo.png" alt="" width={54} height={54} onError={hideImage} />
            <div>
              <h2 className="whats-new-heading">New Updates</h2>
              <div className="whats-new-version">v {APP_VERSION}</div>
            </div>
          </div>
          <ul className="whats-new-list">
            {WHATS_NEW.map((item, i) => (
              <li key={item.title}>
                <button
                  type="button"
                  className={
                    i === index ? "whats-new-item whats-new-item-active" : "whats-new-item"
                  }
                  onClick={() => setSelected(i)}
                >
                  {item.title}
                </button>
              </li>
            ))}
          </ul>
          <label className="whats-new-hide">
            <input type="checkbox" checked={hide} onChange={(e) => setHide(e.target.checked)} />
            Don&apos;t show this again at launch
          </label>
        </div>
        <div className="whats-new-main">
          <div className="whats-new-image">
            {/* eslint-disable-next-line @next/next/no-img-element */}
            <img
              key={entry.title}
              src={entry.image ?? WHATS_NEW_FALLBACK}
              alt=""
              onError={(e) => {
                const img = e.currentTarget;
                if (!img.src.endsWith(WHATS_NEW_FALLBACK)) img.src = WHATS_NEW_FALLBACK;
                else img.style.visibility = "hidden";
              }}
            />
          </div>
          <div className="whats-new-panel">
            <h3 className="whats-new-title">{entry.title}</h3>
            <p className="whats-new-body">{entry.body}</p>
            <button type="button" className="whats-new-begin" onClick={close}>
              Begin
            </button>
          </div>
        </div>
      </div>
    </div>
  );
}
