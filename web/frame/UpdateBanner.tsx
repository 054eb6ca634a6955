"use client";
import { useEffect, useState } from "react";
import { APP_VERSION } from "./appInfo";
import { DOWNLOAD_URL, MAKER_DOMAIN, SERVICE_BASE, WELCOME_URL } from "./buildSettings";
import { Z } from "./layers";
import {
  checkForUpdate,
  openDownloadLink,
  verifyReleaseNotice,
  type UpdateOffer,
} from "./releaseNotice";
import { closeCurrentWindow, invokeShell, openExternal } from "./shell";

const CLOSE_DELAY_MS = 600;

async function quitAndDownload(link: string) {
  const opened = await openDownloadLink(link, {
    makerDomain: MAKER_DOMAIN,
    downloadUrl: DOWNLOAD_URL,
    welcomeUrl: WELCOME_URL,
    open: openExternal,
  });
  if (!opened) return;
  setTimeout(() => closeCurrentWindow().catch(() => {}), CLOSE_DELAY_MS);
}

/** Once per document: a dismissible bar for a newer release, a blocking dialog for a required one. */
export function UpdateBanner() {
  const [offer, setOffer] = useState<UpdateOffer | null>(null);
  const [dismissed, setDismissed] = useState(false);

  useEffect(() => {
    let live = true;
    checkForUpdate({
      fetchFn: window.fetch,
      serviceBase: SERVICE_BASE,
      currentVersion: APP_VERSION,
      welcomeUrl: WELCOME_URL,
      verify: (notice) => verifyReleaseNotice(invokeShell, notice),
    }).then((found) => {
      if (live && found) setOffer(found);
    });
    return () => {
      live = false;
    };
  }, []);

  if (!offer || !offer.link) return null;
  if (offer.required) return <UpdateRequiredDialog offer={offer} />;
  if (dismissed) return null;
  return (
    <div data-update-banner className="update-banner" style={{ zIndex: Z.updateBanner }}>
      <span>
        <strong>Talewright {offer.version} is available.</strong> You&apos;re on {APP_VERSION}.{" "}
        <button
          type="button"
          className="update-banner-link"
          onClick={() => quitAndDownload(offer.link)}
        >
          Quit &amp; download the latest version →
        </button>
      </span>
      <button
        type="button"
        className="update-banner-close"
        aria-label="Dismiss update notice"
        onClick={() => setDismissed(true)}
      >
        ✕
      </button>
    </div>
  );
}

function UpdateRequiredDialog({ offer }: { offer: UpdateOffer }) {
  return (
    <div
      className="update-required"
      role="alertdialog"
      aria-modal="true"
      style={{ zIndex: Z.updateRequired }}
    >
      <div className="update-required-card">
        <div className="update-required-icon" aria-hidden="true">
          <svg
            width="28"
            height="28"
            viewBox="0 0 24 24"
            fill="none"
            stroke="#fff"
            strokeWidth="1.8"
          >
            <rect x="4" y="3" width="16" height="18" rx="3" />
            <path d="M8 8h8M8 12h8M8 16h5" strokeLinecap="round" />
          </svg>
        </div>
        <h2 className="update-required-title">Update Required</h2>
        <p className="update-required-text">
          <strong>Talewright {offer.version}</strong> is now available. Your current version (
          {APP_VERSION}) is no longer supported. Please download the latest version to continue.
        </p>
        <button
          type="button"
          className="update-required-button"
          onClick={() => quitAndDownload(offer.link)}
        >
          Quit &amp; Download {offer.version} →
        </button>
        <p className="update-required-note">Your stories are saved and will be waiting for you.</p>
      </div>
    </div>
  );
}
