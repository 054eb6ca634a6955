import { describe, expect, it } from "vitest";
import { createCatalogueServer } from "@/cards/catalogue/serveFromCatalogue";
import { fixtureSupply } from "@/cards/catalogue/fixtureSupply";
import { apiPath } from "./apiPath";

describe("api paths", () => {
  it.each([
    [[["techniques"], {}], "/api/techniques"],
    [
      [["techniques"], { search: "a&stage=Polishing", page: 2, stage: "" }],
      "/api/techniques?search=a%26stage%3DPolishing&page=2",
    ],
    [[["names", "theme", "../clinic"], {}], "/api/names/theme/..%2Fclinic"],
    [[["clinic", "saggy middle?x=1"], {}], "/api/clinic/saggy%20middle%3Fx%3D1"],
    [[["names", "search"], { q: "Zoë #1", gender: null }], "/api/names/search?q=Zo%C3%AB+%231"],
  ] as const)("%j → %s", ([segments, query], expected) => {
    expect(apiPath([...segments], query)).toBe(expected);
  });

  it("search text with query syntax reaches the catalogue as plain text", async () => {
    const serve = createCatalogueServer(fixtureSupply().supply);
    const res = await serve(apiPath(["techniques"], { search: "cold&stage=Polishing" }));
    expect((await res!.json()).meta.total).toBe(0);
    const hit = await serve(apiPath(["names", "theme", "biblical"]));
    expect((await hit!.json()).names).toHaveLength(3);
  });
});
