import { afterEach, describe, expect, it } from "vitest";
import { useState } from "react";
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { NO_POWER, type PowerFilters } from "../model/archiveQuery";
import { PowerFilterPanel } from "./PowerFilterPanel";

afterEach(cleanup);

function Panel() {
  const [power, setPower] = useState<PowerFilters>(NO_POWER);
  return <PowerFilterPanel power={power} onPower={setPower} />;
}

const chip = (group: string, name: string) =>
  within(screen.getByRole("group", { name: group })).getByRole("button", { name });
const looksChosen = (b: HTMLElement) => b.style.backgroundColor !== "transparent";

describe("the Speed and Demand chips", () => {
  it("show which chip is chosen, not only to assistive technology", () => {
    render(<Panel />);
    fireEvent.click(screen.getByRole("button", { name: /Power Filters/ }));
    expect(looksChosen(chip("Speed", "All"))).toBe(true);
    expect(looksChosen(chip("Speed", "▲ Acceleration"))).toBe(false);

    fireEvent.click(chip("Speed", "▲ Acceleration"));
    fireEvent.click(chip("Demand", "High"));
    for (const [g, name] of [
      ["Speed", "▲ Acceleration"],
      ["Demand", "High"],
    ]) {
      expect(chip(g, name).getAttribute("aria-pressed")).toBe("true");
      expect(looksChosen(chip(g, name))).toBe(true);
      expect(looksChosen(chip(g, "All"))).toBe(false);
    }
    expect(looksChosen(chip("Speed", "— Static"))).toBe(false);
  });
});
