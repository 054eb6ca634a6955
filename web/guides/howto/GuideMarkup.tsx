// One marked-up guide text as it reads on the page.
import { renderGuideMarkup } from "./model/guideMarkup";

export function GuideMarkup({ text, icons }: { text: string; icons: Record<string, string> }) {
  return (
    <>
      {renderGuideMarkup(text, icons).map((run, i) => {
        if (run.kind === "plain") return <span key={i}>{run.text}</span>;
        if (run.kind === "key")
          return (
            <kbd key={i} className="guide-key">
              {run.text}
            </kbd>
          );
        return (
          <strong key={i} style={run.color ? { color: run.color } : undefined}>
            {run.icon && <img className="guide-feature-icon" src={run.icon} alt="" />}
            {run.text}
          </strong>
        );
      })}
    </>
  );
}
