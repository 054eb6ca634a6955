"use client";
import { useRouter } from "next/navigation";
import { useEffect } from "react";

/** Replaces the current history entry with `to` (static pages cannot redirect on a server). */
export function Redirect({ to }: { to: string }) {
  const router = useRouter();
  useEffect(() => {
    // The page that replaces this one starts at its top anyway; without `scroll: false` the router
    // would measure the new page's first element to scroll it into view, laying out the page
    // inside the commit that first draws it.
    router.replace(to, { scroll: false });
  }, [router, to]);
  return null;
}
