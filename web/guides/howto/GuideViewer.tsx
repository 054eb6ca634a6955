"use client";
// The guide window's body: the sidebar of sections and guides, and the chosen guide's article.
import { SidebarScroll } from "@/guides/library/frame/SidebarScroll";
import { GuideMarkup } from "./GuideMarkup";
import { GuideStepScreenshot } from "./GuideStepScreenshot";
import { guideIconMap } from "./model/guideIcons";
import { nextGuide } from "./model/guideNavigation";
import type { Guide, GuideSection } from "./model/guideTypes";

export interface GuideViewerProps {
  sections: readonly GuideSection[];
  guide: Guide;
  onChoose: (id: string) => void;
}

function GuideSidebar({ sections, guide, onChoose }: GuideViewerProps) {
  return (
    <aside className="guide-sidebar">
      <SidebarScroll className="guide-sidebar-box">
        <nav aria-label="Guides">
          {sections.map((s, i) => (
            <div key={s.id} className={i ? "guide-sidebar-section" : undefined}>
              <div className="guide-sidebar-label">{s.label}</div>
              {s.guides.map((g) => (
                <button
                  key={g.id}
                  type="button"
                  className="guide-sidebar-item"
                  aria-current={g.id === guide.id ? "page" : undefined}
                  onClick={() => onChoose(g.id)}
                >
                  {g.title}
                </button>
              ))}
            </div>
          ))}
        </nav>
      </SidebarScroll>
    </aside>
  );
}

function GuideArticle({ sections, guide }: Omit<GuideViewerProps, "onChoose">) {
  const icons = guideIconMap(guide);
  const next = nextGuide(sections, guide.id);
  return (
    <article className="guide-article" data-guide={guide.id}>
      <h1 className="help-section-title">{guide.title}</h1>
      <p className="guide-summary">
        <GuideMarkup text={guide.summary} icons={icons} />
      </p>
      {guide.example && (
        <p className="guide-example">
          <GuideMarkup text={guide.example} icons={icons} />
        </p>
      )}
      <ol className="guide-steps">
        {guide.steps.map((step, i) => (
          <li key={`${guide.id}/${step.id}`} data-step={step.id}>
            <span className="guide-step-number" aria-hidden="true">
              {i + 1}.
            </span>
            <div className="guide-step-body">
              <p className="help-body">
                <GuideMarkup text={step.text} icons={icons} />
              </p>
              {!step.noPicture && <GuideStepScreenshot guideId={guide.id} step={step} />}
            </div>
          </li>
        ))}
      </ol>
      {next && (
        <footer className="guide-next" data-guide-next="">
          <div className="guide-next-caption">{next.caption}</div>
          <a href={`/guide#${next.guide.id}`} className="guide-next-link">
            {next.guide.title} →
          </a>
          <p className="guide-summary">
            <GuideMarkup text={next.guide.summary} icons={guideIconMap(next.guide)} />
          </p>
        </footer>
      )}
    </article>
  );
}

export function GuideViewer(props: GuideViewerProps) {
  return (
    <div className="guide-layout">
      <GuideSidebar {...props} />
      <GuideArticle sections={props.sections} guide={props.guide} />
    </div>
  );
}
