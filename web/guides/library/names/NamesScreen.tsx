"use client";
// "/names": character names by theme or A–Z, searched, copied on click.
import { useEffect, useMemo, useRef, useState } from "react";
import { apiPath } from "@/frame/apiPath";
import { latestOnly } from "@/frame/latestOnly";
import { LibraryTopBar } from "../frame/LibraryTopBar";
import { copyText } from "./copyText";
import { NameGrid, Placeholders } from "./NameGrid";
import { getJson } from "../useCatalogue";
import { namesSummary, type NameItem } from "./namesRequests";

type Gender = "male" | "female";
interface Theme {
  slug: string;
  displayName: string;
  count: number;
}
const LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("");
export const SEARCH_WAIT_MS = 300;
export const TOAST_MS = 1600;

export function NamesScreen() {
  const [gender, setGender] = useState<Gender>("male");
  const [mode, setMode] = useState<"themes" | "az">("themes");
  const [search, setSearch] = useState("");
  const [letter, setLetter] = useState("A");
  const [openTheme, setOpenTheme] = useState<string | null>(null);
  const [themeNames, setThemeNames] = useState<Record<string, NameItem[]>>({});
  const [counts, setCounts] = useState<Record<string, number>>({});
  const [themes, setThemes] = useState<Theme[] | null>(null);
  const [az, setAz] = useState<NameItem[] | null>(null);
  const [results, setResults] = useState<NameItem[] | null>(null);
  const [toast, setToast] = useState<{ name: string; key: number } | null>(null);
  const q = search.trim();
  const searchLatest = useMemo(() => latestOnly(getJson<{ names: NameItem[] }>), []);
  const azLatest = useMemo(() => latestOnly(getJson<{ names: NameItem[] }>), []);

  useEffect(() => {
    void getJson<{ counts: Record<string, number> }>(
      apiPath(["names", "letters"], { gender }),
    ).then((r) => r && setCounts(r.counts ?? {}));
  }, [gender]);
  useEffect(() => {
    if (mode !== "themes" || q) return;
    void getJson<{ themes: Theme[] }>(apiPath(["names", "themes"], { gender })).then(
      (r) => r && setThemes(r.themes ?? []),
    );
  }, [gender, mode, q]);
  useEffect(() => {
    if (mode !== "az" || q) return;
    setAz(null);
    void azLatest(apiPath(["names", "az"], { gender, letter })).then(
      (r) => !r.stale && r.value && setAz(r.value.names ?? []),
    );
  }, [gender, mode, letter, q, azLatest]);
  useEffect(() => {
    setResults(null);
    if (!q) return;
    const timer = setTimeout(() => {
      void searchLatest(apiPath(["names", "search"], { q, gender })).then(
        (r) => !r.stale && r.value && setResults(r.value.names ?? []),
      );
    }, SEARCH_WAIT_MS);
    return () => clearTimeout(timer);
  }, [q, gender, searchLatest]);

  const toastTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const copy = async (name: string) => {
    if (!(await copyText(name))) return;
    if (toastTimer.current) clearTimeout(toastTimer.current);
    setToast({ name, key: Date.now() });
    toastTimer.current = setTimeout(() => setToast(null), TOAST_MS);
  };
  useEffect(() => () => void (toastTimer.current && clearTimeout(toastTimer.current)), []);

  const chooseGender = (g: Gender) => {
    if (g === gender) return;
    setGender(g);
    setOpenTheme(null);
    setLetter("A");
    setThemeNames({});
    setThemes(null);
    setSearch("");
  };
  const toggleTheme = (slug: string) => {
    if (openTheme === slug) return setOpenTheme(null);
    setOpenTheme(slug);
    if (themeNames[slug]) return;
    void getJson<{ names: NameItem[] }>(apiPath(["names", "theme", slug])).then(
      (r) => r && setThemeNames((m) => ({ ...m, [slug]: r.names ?? [] })),
    );
  };

  const sum = (list: number[]) => list.reduce((a, b) => a + b, 0);
  const themeSum = mode === "themes" && !q && themes ? sum(themes.map((t) => t.count)) : null;
  const controls = (
    <div
      style={{ display: "flex", flexWrap: "wrap", gap: 12, alignItems: "center", margin: "12px 0" }}
    >
      <span style={{ position: "relative" }}>
        <input
          type="search"
          data-own-clear=""
          value={search}
          placeholder="Search names..."
          aria-label="Search names..."
          onChange={(e) => setSearch(e.target.value)}
        />
        {search && (
          <button type="button" aria-label="Clear search" onClick={() => setSearch("")}>
            ✕
          </button>
        )}
      </span>
      <span role="group">
        {(["male", "female"] as const).map((g) => (
          <button key={g} type="button" aria-pressed={gender === g} onClick={() => chooseGender(g)}>
            {g.toUpperCase()}
          </button>
        ))}
      </span>
      {!q && (
        <span role="group">
          <button type="button" aria-pressed={mode === "themes"} onClick={() => setMode("themes")}>
            BY THEME
          </button>
          <button type="button" aria-pressed={mode === "az"} onClick={() => setMode("az")}>
            A-Z
          </button>
        </span>
      )}
    </div>
  );

  let body;
  if (q)
    body =
      results === null ? (
        <Placeholders n={12} />
      ) : !results.length ? (
        <p>No names matching “{q}”</p>
      ) : (
        <>
          <p data-names-count="">
            {results.length} {results.length === 1 ? "result" : "results"}
            {results.length === 60 && " (showing first 60)"}
          </p>
          <NameGrid names={results} onCopy={copy} />
        </>
      );
  else if (mode === "themes")
    body =
      themes === null ? (
        <Placeholders n={6} bar />
      ) : !themes.length ? (
        <p>No themed names loaded yet.</p>
      ) : (
        themes.map((t) => (
          <section key={t.slug} data-name-theme={t.slug}>
            <button
              type="button"
              aria-expanded={openTheme === t.slug}
              onClick={() => toggleTheme(t.slug)}
              style={{
                display: "flex",
                width: "100%",
                justifyContent: "space-between",
                padding: 10,
              }}
            >
              <span>{t.displayName.toUpperCase()}</span>
              <span>{t.count} names</span>
            </button>
            {openTheme === t.slug &&
              (themeNames[t.slug] ? (
                <NameGrid names={themeNames[t.slug]} onCopy={copy} />
              ) : (
                <Placeholders n={12} />
              ))}
          </section>
        ))
      );
  else
    body = (
      <>
        <div
          role="group"
          aria-label="Letters"
          style={{ display: "flex", flexWrap: "wrap", gap: 2 }}
        >
          {LETTERS.map((l) => {
            const none = !(counts[l] > 0);
            return (
              <button
                key={l}
                type="button"
                disabled={none}
                aria-pressed={l === letter}
                onClick={() => setLetter(l)}
                style={{
                  width: 28,
                  background: l === letter ? "#2c3e50" : undefined,
                  color: l === letter ? "#fff" : none ? "#aaa" : undefined,
                }}
              >
                {l}
              </button>
            );
          })}
        </div>
        {az === null ? (
          <Placeholders n={20} />
        ) : !az.length ? (
          <p>
            No {gender} names starting with {letter}.
          </p>
        ) : (
          <>
            <p data-names-count="">
              {az.length} names starting with {letter}
            </p>
            <NameGrid names={az} onCopy={copy} />
          </>
        )}
      </>
    );

  return (
    <main className="route-shell" data-route="/names">
      <LibraryTopBar />
      <div style={{ padding: 24, maxWidth: 1100, margin: "0 auto" }}>
        <h1>Character Names</h1>
        <p data-names-summary="">{namesSummary(gender, themeSum, sum(Object.values(counts)))}</p>
        {controls}
        {body}
        {controls}
      </div>
      {toast && (
        <div
          role="status"
          key={toast.key}
          data-names-toast=""
          style={{
            position: "fixed",
            bottom: 24,
            left: "50%",
            transform: "translateX(-50%)",
            background: "#1f2937",
            color: "#fff",
            padding: "8px 16px",
            borderRadius: 8,
            zIndex: 50,
          }}
        >
          Copied “{toast.name}”
        </div>
      )}
    </main>
  );
}
