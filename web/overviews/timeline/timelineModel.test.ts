import { execFileSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import {
  ZONE_PALETTE,
  addZone,
  collectTimeline,
  formatLongDate,
  nextZoneColor,
  orderZones,
  removeZone,
  sortItems,
  timeCraftRange,
  type StoryDateZone,
} from "./timelineModel";

const zone = (id: string, sortKey: number): StoryDateZone => ({
  id,
  name: id,
  color: ZONE_PALETTE[0],
  sortKey,
});

describe("formatLongDate", () => {
  // The system's own calendar in the C locale writes the same English names.
  const gnu = (d: string) =>
    execFileSync("date", ["-d", d, "+%A %-d %B %04Y"], {
      env: { ...process.env, LC_ALL: "C", TZ: "UTC" },
    })
      .toString()
      .trim();
  it.each(["2026-12-15", "0950-03-02", "1849-12-31", "2000-02-29"])("%s as date writes it", (d) =>
    expect(formatLongDate(d)).toBe(gnu(d)),
  );
  it("keeps text that is not a day", () => {
    expect(formatLongDate("soon")).toBe("soon");
    expect(formatLongDate("2026-02-30")).toBe("2026-02-30");
  });
});

describe("timeline order", () => {
  const zones = [zone("A", 10), zone("B", 20), zone("C", 5), zone("D", 1)];
  const input = {
    slotDates: ["A", "B", "C", null, "A", "D", null],
    slotIds: [1, 1, 1, 1, 1, -2, null],
    slotDateValues: [
      "1850-03-02",
      "1849-12-31",
      null,
      null,
      "-001200-01-01",
      "2000-01-01",
      "1999-01-01",
    ],
    stackDateValues: [null, null, null, ["1700-01-01", null], null, null, null],
    stackSlotIds: [null, null, null, [7, 8], null, null, null],
  };
  const { byZone, unassigned } = collectTimeline(zones, input);

  it("puts the earlier zone first, signed years by time, undated zones by sortKey", () => {
    expect(orderZones(zones, byZone, false).map((z) => z.id)).toEqual(["A", "B", "D", "C"]);
    expect(orderZones(zones, byZone, true).map((z) => z.id)).toEqual(["B", "A", "D", "C"]);
    expect(sortItems(byZone.get("A")!, false).map((x) => x.dateVal)).toEqual([
      "-001200-01-01",
      "1850-03-02",
    ]);
    expect(sortItems(byZone.get("A")!, true).map((x) => x.dateVal)).toEqual([
      "1850-03-02",
      "-001200-01-01",
    ]);
  });

  it("leaves chapter headers and empty slots out; dated stacked cards follow their slot", () => {
    expect(byZone.get("D")).toEqual([]);
    expect(unassigned).toEqual([
      { slotIdx: 3, dateVal: null },
      { slotIdx: 3, stackIdx: 0, dateVal: "1700-01-01" },
    ]);
    expect(sortItems(unassigned, false).map((x) => x.stackIdx ?? -1)).toEqual([0, -1]);
  });

  it("adds, recolours and removes zones", () => {
    const full = ZONE_PALETTE.map((c, i) => ({ ...zone(`z${i}`, i * 10), color: c }));
    const next = addZone(full, "  Trial ", 42);
    expect(next[12]).toEqual({
      id: "zone-42",
      name: "Trial",
      color: ZONE_PALETTE[0],
      sortKey: 120,
    });
    expect(addZone([], "   ")).toEqual([]);
    expect(addZone([zone("x", 3)], "New", 1)[1].color).toBe(ZONE_PALETTE[1]);
    expect(nextZoneColor(ZONE_PALETTE[11])).toBe(ZONE_PALETTE[0]);
    expect(nextZoneColor("#000")).toBe(ZONE_PALETTE[0]);
    expect(removeZone(zones, input.slotDates, "A").slotDates).toEqual([
      null,
      "B",
      "C",
      null,
      null,
      "D",
      null,
    ]);
    expect(timeCraftRange("x\u001f1900-01-01\u001f")).toBe("1900-01-01");
    expect(timeCraftRange("x\u001fa\u001fb")).toBe("a → b");
  });
});
