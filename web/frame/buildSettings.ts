// Values fixed when the frontend is built. Next inlines each NEXT_PUBLIC_ variable where it is
// named literally, so every one is read here and nowhere else. Unset means "not configured":
// no request goes to the service, no visit is reported, no update is looked for.

const LOOPBACK = /^(127\.\d+\.\d+\.\d+|localhost|\[::1\])$/;

/** The https origin of the service; plain http only on loopback (the test stand-in). */
export function normaliseServiceBase(raw: string | undefined): string {
  if (!raw || !raw.trim()) return "";
  try {
    const url = new URL(raw.trim());
    if (url.protocol === "https:" || (url.protocol === "http:" && LOOPBACK.test(url.hostname)))
      return url.origin;
  } catch {
    // falls through: an unusable base counts as none
  }
  return "";
}

/** The application key is 64 hexadecimal digits; anything else is no key. */
export function normaliseAppKey(raw: string | undefined): string {
  const key = (raw ?? "").trim();
  return /^[0-9a-fA-F]{64}$/.test(key) ? key : "";
}

function normaliseHttpsUrl(raw: string | undefined): string {
  try {
    const url = new URL((raw ?? "").trim());
    return url.protocol === "https:" ? url.href : "";
  } catch {
    return "";
  }
}

function normaliseDomain(raw: string | undefined): string {
  const domain = (raw ?? "").trim().toLowerCase();
  return /^[a-z0-9-]+(\.[a-z0-9-]+)+$/.test(domain) ? domain : "";
}

export const SERVICE_BASE = normaliseServiceBase(process.env.NEXT_PUBLIC_TW_SERVICE_BASE);
export const APP_KEY = normaliseAppKey(process.env.NEXT_PUBLIC_TW_APP_KEY);
/** The maker's web domain; download links on it or its subdomains are trusted. */
export const MAKER_DOMAIN = normaliseDomain(process.env.NEXT_PUBLIC_TW_MAKER_DOMAIN);
/** The service's welcome page, opened in place of an untrusted or empty download link. */
export const WELCOME_URL =
  normaliseHttpsUrl(process.env.NEXT_PUBLIC_TW_WELCOME_URL) ||
  (MAKER_DOMAIN ? `https://${MAKER_DOMAIN}/` : "");
/** The current release's download address; only its host is used. */
export const DOWNLOAD_URL = normaliseHttpsUrl(process.env.NEXT_PUBLIC_TW_DOWNLOAD_URL);
