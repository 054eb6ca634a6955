"use client";
// The Clinic's problem list, grouped; each problem links to its prescription.
import Link from "next/link";
import { useCallback, useEffect, useState } from "react";
import { fetchOf } from "@/cards/library/catalogueRequests";
import { apiPath } from "@/frame/apiPath";
import { cutDescription, groupProblems, type ClinicProblemItem } from "../model/clinicGroups";

/** The problem list, or the reason it could not be had. */
export async function loadProblems(): Promise<ClinicProblemItem[]> {
  const res = await fetchOf()(apiPath(["clinic"]));
  const body = (await res.json().catch(() => null)) as { data?: unknown; error?: unknown } | null;
  if (!res.ok) throw new Error(typeof body?.error === "string" ? body.error : `HTTP ${res.status}`);
  if (!Array.isArray(body?.data)) throw new Error("Unexpected response from server.");
  return body.data as ClinicProblemItem[];
}

export function ClinicList() {
  const [problems, setProblems] = useState<ClinicProblemItem[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const load = useCallback(() => {
    setError(null);
    loadProblems().then(setProblems, (e: Error) => {
      console.error("[Clinic] Failed to load:", e.message);
      setError(e.message);
    });
  }, []);
  useEffect(load, [load]);
  return (
    <div style={{ padding: 24, maxWidth: 1100, margin: "0 auto" }}>
      <h1>The Clinic</h1>
      <p>Diagnose and resolve narrative issues.</p>
      {error ? (
        <div role="alert">
          <p>Unable to load the clinic. Please try refreshing the page.</p>
          <small>{error}</small>{" "}
          <button type="button" onClick={load}>
            Try again
          </button>
        </div>
      ) : !problems ? (
        <p>Loading clinic…</p>
      ) : (
        groupProblems(problems).map((g) => (
          <section key={g.name}>
            <h2>{g.name}</h2>
            <div
              style={{
                display: "grid",
                gap: 12,
                gridTemplateColumns: "repeat(auto-fill, minmax(280px, 1fr))",
              }}
            >
              {g.problems.map((p) => (
                <Link
                  key={p.slug}
                  href={`/clinic?problem=${encodeURIComponent(p.slug)}`}
                  data-clinic-problem={p.slug}
                  style={{
                    display: "block",
                    padding: 14,
                    border: "1px solid #e2e8f0",
                    borderRadius: 10,
                    textDecoration: "none",
                    color: "inherit",
                  }}
                >
                  <strong>{p.title}</strong>
                  <p style={{ fontSize: 13, opacity: 0.8 }}>{cutDescription(p.description)}</p>
                  <span style={{ fontSize: 12 }}>{p.techniqueCount} Techniques →</span>
                </Link>
              ))}
            </div>
          </section>
        ))
      )}
    </div>
  );
}
