/** Major, minor and patch of a version text; missing parts are 0, a non-number is NaN. */
export function parseVersion(version: string): [number, number, number] {
  const parts = String(version).split(".");
  const at = (i: number) =>
    parts[i] === undefined ? 0 : Number(parts[i].trim() === "" ? NaN : parts[i]);
  return [at(0), at(1), at(2)];
}

/** The first of major, minor, patch that differs decides; NaN never compares as newer. */
export function isVersionNewer(current: string, candidate: string): boolean {
  const a = parseVersion(current);
  const b = parseVersion(candidate);
  for (let i = 0; i < 3; i++) {
    if (a[i] !== b[i]) return b[i] > a[i];
  }
  return false;
}

/** A newer major or minor, or a patch more than one ahead, is required. */
export function isUpdateRequired(current: string, candidate: string): boolean {
  const [aMajor, aMinor, aPatch] = parseVersion(current);
  const [bMajor, bMinor, bPatch] = parseVersion(candidate);
  return bMajor > aMajor || bMinor > aMinor || bPatch - aPatch > 1;
}

export interface TrustedHosts {
  makerDomain: string;
  downloadUrl: string;
}

/** An https link on the maker's domain, one of its subdomains, or the download host. */
export function isTrustedDownloadLink(link: unknown, hosts: TrustedHosts): boolean {
  if (typeof link !== "string") return false;
  let url: URL;
  try {
    url = new URL(link);
  } catch {
    return false;
  }
  if (url.protocol !== "https:") return false;
  const host = url.hostname.toLowerCase();
  const domain = hosts.makerDomain.toLowerCase();
  if (domain && (host === domain || host.endsWith("." + domain))) return true;
  let downloadHost = "";
  try {
    downloadHost = hosts.downloadUrl ? new URL(hosts.downloadUrl).hostname.toLowerCase() : "";
  } catch {
    downloadHost = "";
  }
  return downloadHost !== "" && host === downloadHost;
}
