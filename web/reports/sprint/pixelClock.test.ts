import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { clockColours, clockWidth, SprintClock, sprintClockBox } from "./pixelClock";

describe("pixel clocks", () => {
  it.each([
    // four 5-column digits (71 px each), the colon (26 px) and four 10-px gaps
    [1500, 350],
    // "100:00": one more digit and gap
    [6000, 431],
  ])("the large face for %i s is %i px wide", (seconds, width) => {
    expect(clockWidth(seconds, 11, 15, 10)).toBe(width);
  });

  it("the large clock's box is the face plus 20 px, the chart's height, the face centred", () => {
    expect(sprintClockBox(1500, 140)).toEqual({ boxWidth: 370, boxHeight: 140, top: 19 });
  });

  it("the small mini face is 40 px high at 6-px pitch", () => {
    expect(clockWidth(1500, 4, 6, 5)).toBe(4 * 28 + 10 + 4 * 5);
  });

  it.each([
    [{ phase: "work", paused: false }, false, ["rgba(210,225,248,0.92)", "rgba(255,255,255,0.07)"]],
    [{ phase: "work", paused: true }, true, ["rgba(160,175,200,0.60)", "rgba(255,255,255,0.07)"]],
    [{ phase: "break", paused: false }, true, ["rgba(14,165,233,0.90)", "rgba(14,165,233,0.08)"]],
    [{ phase: "idle", paused: false }, true, ["rgba(100,112,130,0.22)", "rgba(255,255,255,0.022)"]],
    [{ phase: "idle", paused: false }, false, ["rgba(100,112,130,0.40)", "rgba(255,255,255,0.03)"]],
  ] as const)("colours of %j (large %s)", (s, large, colours) => {
    expect(clockColours(s, large)).toEqual(colours);
  });

  it("the large clock shows the break's quote, and no quote out of a break", () => {
    const quote = { text: "Rest is work too", author: "Ann", source: "x" };
    const html = (phase: "break" | "work") =>
      renderToStaticMarkup(
        createElement(SprintClock, {
          ctx: { phase, paused: false, secondsLeft: 180, currentQuote: quote },
          arcH: 140,
        }),
      );
    expect(html("break")).toContain("&quot;Rest is work too&quot; — Ann");
    expect(html("break")).toContain('aria-label="03:00"');
    expect(html("work")).not.toContain("Rest is work too");
  });
});
