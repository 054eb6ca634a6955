"use client";
import { useRouter } from "next/navigation";
import { useEffect } from "react";

/** Replaces the current history entry with `to` (static pages cannot redirect on a server). */
export function Redirect({ to }: { to: string }) {
  const router = useRouter();
  useEffect(() => {
    router.replace(to);
  }, [router, to]);
  return null;
}
