"use client";
import { usePathname } from "next/navigation";
import { useEffect, useRef } from "react";
import { SERVICE_BASE } from "./buildSettings";
import { sendVisit, shouldReportVisit } from "./visitReport";

/** Reports each new route of this document to the service, when one is configured. */
export function VisitPing() {
  const pathname = usePathname();
  const last = useRef<string | null>(null);
  useEffect(() => {
    if (!SERVICE_BASE || !shouldReportVisit(pathname, last.current)) return;
    last.current = pathname;
    sendVisit(window.fetch, SERVICE_BASE, pathname);
  }, [pathname]);
  return null;
}
