"use client";
// The help page: a sidebar of sections and article titles, and the chosen article.
import { SidebarScroll } from "@/guides/library/frame/SidebarScroll";
import { cleanHelpHtml } from "./helpHtml";
import { HELP_OFFLINE, type HelpSection } from "./helpModel";
import { useHelpArticles } from "./useHelpArticles";

const ACCENT = "#2563eb";

export function HelpPage({ sections: given = [] }: { sections?: HelpSection[] }) {
  const { sections, listFailed, view, currentId, choose } = useHelpArticles(given);
  return (
    <div className="help-layout" data-help-page="">
      <aside className="help-sidebar" style={{ top: 80 }}>
        <SidebarScroll className="help-sidebar-box">
          {sections.map((s) => (
            <div key={s.id} style={{ marginBottom: 16 }}>
              <div
                style={{
                  fontSize: 11,
                  textTransform: "uppercase",
                  opacity: 0.6,
                  margin: "0 0 6px",
                }}
              >
                {s.label}
              </div>
              {s.articles.map((a) => {
                const on = a.id === currentId;
                return (
                  <button
                    key={a.id}
                    type="button"
                    aria-current={on ? "page" : undefined}
                    onClick={() => choose(a)}
                    style={{
                      display: "block",
                      width: "100%",
                      textAlign: "left",
                      border: "none",
                      borderRadius: 6,
                      padding: "5px 8px",
                      cursor: "pointer",
                      background: on ? "var(--color-highlight, #eef2ff)" : "transparent",
                      color: on ? ACCENT : "inherit",
                      fontWeight: on ? 600 : 400,
                    }}
                  >
                    {a.label}
                  </button>
                );
              })}
            </div>
          ))}
        </SidebarScroll>
      </aside>
      <div className="help-main">
        {listFailed ? (
          <p data-help-offline="">{HELP_OFFLINE}</p>
        ) : view.state === "loading" ? (
          <p>Loading…</p>
        ) : view.state === "failed" ? (
          <p data-help-offline="">{HELP_OFFLINE}</p>
        ) : (
          <article>
            <h1 className="help-section-title">{view.article.label}</h1>
            <div
              className="help-body"
              dangerouslySetInnerHTML={{ __html: cleanHelpHtml(view.html) }}
            />
          </article>
        )}
      </div>
    </div>
  );
}
