import {
  isUpdateRequired,
  isVersionNewer,
  isTrustedDownloadLink,
  type TrustedHosts,
} from "./versionRules";

export interface ReleaseNotice {
  version: string;
  downloadUrl: string;
}

export interface SignedNotice {
  payload: unknown;
  sig: unknown;
}

export interface UpdateOffer {
  version: string;
  /** The notice's download link, or the welcome page when it had none. */
  link: string;
  required: boolean;
}

type Invoke = (name: string, args?: Record<string, unknown>) => Promise<unknown>;

/** The native signature check; any failure, or an answer of the wrong shape, is no notice. */
export async function verifyReleaseNotice(
  invoke: Invoke,
  notice: SignedNotice,
): Promise<ReleaseNotice | null> {
  try {
    const result = (await invoke("verify_release_notice", {
      payloadB64: notice.payload,
      sigB64: notice.sig,
    })) as Partial<ReleaseNotice> | null;
    if (!result || typeof result.version !== "string") return null;
    return {
      version: result.version,
      downloadUrl: typeof result.downloadUrl === "string" ? result.downloadUrl : "",
    };
  } catch {
    return null;
  }
}

export interface UpdateCheck {
  fetchFn: typeof fetch;
  serviceBase: string;
  currentVersion: string;
  welcomeUrl: string;
  verify: (notice: SignedNotice) => Promise<ReleaseNotice | null>;
}

/** Asks the service for a signed notice; every failure gives null. The status is not read. */
export async function checkForUpdate(check: UpdateCheck): Promise<UpdateOffer | null> {
  if (!check.serviceBase) return null;
  try {
    const res = await check.fetchFn(check.serviceBase + "/api/version");
    const body = (await res.json()) as { notice?: SignedNotice } | null;
    if (!body || typeof body !== "object" || !body.notice) return null;
    const notice = await check.verify(body.notice);
    if (!notice || !isVersionNewer(check.currentVersion, notice.version)) return null;
    return {
      version: notice.version,
      link: notice.downloadUrl || check.welcomeUrl,
      required: isUpdateRequired(check.currentVersion, notice.version),
    };
  } catch {
    return null;
  }
}

export interface LinkOpening extends TrustedHosts {
  welcomeUrl: string;
  open: (url: string) => Promise<unknown>;
}

/** Opens a trusted link, or the welcome page in its place; false when nothing opened. */
export async function openDownloadLink(link: string, opening: LinkOpening): Promise<boolean> {
  const url = isTrustedDownloadLink(link, opening) ? link : opening.welcomeUrl;
  try {
    if (!url) throw new Error("no download address is configured");
    await opening.open(url);
    return true;
  } catch (err) {
    console.error("[UpdateBanner] could not open the download link:", err);
    return false;
  }
}
