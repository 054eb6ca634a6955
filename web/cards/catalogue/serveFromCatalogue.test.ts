import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fixtureSupply } from "./fixtureSupply";
import { createCatalogueServer } from "./serveFromCatalogue";
import type { CatalogueSupply } from "./types";

async function ask(
  serve: ReturnType<typeof createCatalogueServer>,
  url: string,
  init?: { method?: string; body?: unknown },
) {
  const res = await serve(url, init);
  if (!res) return null;
  expect(res.status).toBe(200);
  expect(res.headers.get("content-type")).toBe("application/json");
  return res.json();
}

let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  warn = vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => warn.mockRestore());

describe("technique endpoints", () => {
  const serve = createCatalogueServer(fixtureSupply().supply);
  const ids = (list: { id: number }[]) => list.map((t) => t.id);

  it.each([
    ["all, sorted by number as text", "", [1, 2, 4, 8, 3, 5, 6, 7]],
    ["stage", "stage=Structure", [4, 3]],
    ["category compared as text", "categoryId=4", [5, 6]],
    ["search in the name, any case", "search=%20COLD%20", [1]],
    ["search in an alias", "search=iceberg", [6]],
    ["search in the definition", "search=fixture%20technique", [1, 2, 4, 8, 3, 5, 6, 7]],
    ["minimum suspense; a missing power counts as 0", "minSuspense=3", [1, 3, 6]],
    ["minimum empathy and logic together", "minEmpathy=2&minLogic=3", [2, 6]],
    ["cognitive load equal", "cognitiveLoad=High", [2, 5, 6]],
    ["pacing equal", "pacingDelta=Deceleration", [4]],
    ["empty parameters are not filters", "stage=&categoryId=", [1, 2, 4, 8, 3, 5, 6, 7]],
  ])("/api/techniques: %s", async (_, query, expected) => {
    const body = await ask(serve, `/api/techniques?${query}`);
    expect(ids(body.data)).toEqual(expected);
    expect(body.meta.total).toBe(expected.length);
  });

  it.each([
    ["defaults", "", { page: 1, limit: 20, totalPages: 1 }, 8],
    [
      "limit 500 and page 0 act as 50 and 1",
      "limit=500&page=0",
      { page: 1, limit: 50, totalPages: 1 },
      8,
    ],
    ["page 2 of 3", "limit=3&page=2", { page: 2, limit: 3, totalPages: 3 }, 3],
    ["last short page", "limit=3&page=3", { page: 3, limit: 3, totalPages: 3 }, 2],
    ["beyond the end", "limit=3&page=9", { page: 9, limit: 3, totalPages: 3 }, 0],
    [
      "nonsense values take the defaults",
      "limit=x&page=y",
      { page: 1, limit: 20, totalPages: 1 },
      8,
    ],
    ["limit 0 becomes 1", "limit=0", { page: 1, limit: 1, totalPages: 8 }, 1],
  ])("/api/techniques paging: %s", async (_, query, meta, count) => {
    const body = await ask(serve, `/api/techniques?${query}`);
    expect(body.meta).toEqual({ total: 8, ...meta });
    expect(body.data).toHaveLength(count);
  });

  it("lists items in their short form, with nulls and empty aliases for missing values", async () => {
    const body = await ask(serve, "/api/techniques?search=scene%20turn");
    expect(body.data[0]).toEqual({
      id: 4,
      name: "Scene Turn",
      techniqueNumber: "003",
      definition: "Scene Turn: a fixture technique.",
      categoryName: "Scene Shape",
      storyStage: "Structure",
      lensColor: "#b91c1c",
      pacingDelta: "Deceleration",
      cognitiveLoad: "Low",
      powerSuspense: null,
      aliases: [],
    });
  });

  it("batch asks the supply only for positive integer ids", async () => {
    const supply = fixtureSupply().supply;
    const spy = vi.spyOn(supply, "getTechniqueRecords");
    const body = await ask(
      createCatalogueServer(supply),
      "/api/techniques/batch?ids=3,%207,x,-2,0",
    );
    expect(spy).toHaveBeenCalledWith([3, 7]);
    expect(body.data.map((t: { id: number }) => t.id).sort()).toEqual([3, 7]);
    expect(body.data[0].mechFlow).toBe("Set up|Turn|Land");
  });

  it("one technique by id, or wrapped null for an unknown id", async () => {
    expect((await ask(serve, "/api/techniques/6")).data.name).toBe("Subtext");
    expect(await ask(serve, "/api/techniques/404")).toEqual({ data: null });
  });

  it("every technique id with its stage", async () => {
    const body = await ask(serve, "/api/techniques/ids");
    expect(body.techniques).toHaveLength(8);
    expect(body.techniques[0]).toEqual({ id: 1, storyStage: "Development" });
  });
});

describe("stage, area and index endpoints", () => {
  const serve = createCatalogueServer(fixtureSupply().supply);

  it("counts per stage in the fixed order", async () => {
    expect((await ask(serve, "/api/talewright")).data).toEqual([
      { stage: "Development", count: 3 },
      { stage: "Structure", count: 2 },
      { stage: "Refining", count: 2 },
      { stage: "Polishing", count: 1 },
    ]);
  });

  it("a stage view with tier totals and lens groups in display order", async () => {
    const view = (await ask(serve, "/api/talewright/development")).data;
    expect(view.tierTotals).toEqual({ All: 3, Beginner: 2, Intermediate: 1 });
    expect(view.lensGroups).toEqual([
      {
        lensName: "Foundation",
        displayOrder: 1,
        color: "#1d4ed8",
        categories: [{ id: 2, name: "Premise" }],
      },
      {
        lensName: "Tension",
        displayOrder: 2,
        color: "#b91c1c",
        categories: [{ id: 1, name: "Hooks" }],
      },
    ]);
    expect(view.stageTechniquesTotal).toBe(3);
    expect(view.techniques.find((t: { id: number }) => t.id === 1)).toMatchObject({
      lensName: "Tension",
      difficultyTier: "Beginner",
    });
  });

  it("a technique without a tier shows null and is only counted in All", async () => {
    const view = (await ask(serve, "/api/talewright/structure")).data;
    expect(view.tierTotals).toEqual({ All: 2, Advanced: 1 });
    expect(view.techniques.find((t: { id: number }) => t.id === 4).difficultyTier).toBeNull();
  });

  it.each([
    "/api/talewright/Development",
    "/api/talewright/unknown",
    "/api/talewright/constructor",
  ])("%s is left to the service", async (url) => expect(await serve(url)).toBeNull());

  it("an area view, matched without regard to case", async () => {
    const view = (await ask(serve, "/api/psych-cards/DEPTHS")).data;
    expect(view.cards.map((c: { id: number }) => c.id)).toEqual([4, 5]);
    expect(view.lensGroups).toEqual([
      { lensName: "Trauma", levels: { "Mid-Level": 1 } },
      { lensName: "Loss and Transformation", levels: {} },
      { lensName: "Deception", levels: { Counterweight: 1 } },
    ]);
    expect(view.levelTotals).toEqual({ All: 2, "Mid-Level": 1, Counterweight: 1 });
    expect(view.totalCount).toBe(2);
  });

  it("area cards are sorted by lens order, then card number", async () => {
    const view = (await ask(serve, "/api/psych-cards/surface")).data;
    expect(view.cards.map((c: { cardNum: string }) => c.cardNum)).toEqual(["S-01", "P-01", "P-02"]);
  });

  it("an unknown area is left to the service", async () => {
    expect(await serve("/api/psych-cards/mantle")).toBeNull();
  });

  it("the index summary", async () => {
    const meta = (await ask(serve, "/api/archive/meta")).data;
    expect(meta.totalCount).toBe(8);
    expect(meta.psychCardCount).toBe(8);
    expect(meta.lensGroups.map((g: { lensName: string }) => g.lensName)).toEqual([
      "Foundation",
      "Tension",
      "Texture",
    ]);
    expect(meta.lensGroups[0].categories).toEqual([
      { id: 2, name: "Premise", count: 1 },
      { id: 6, name: "Empty Category", count: 0 },
    ]);
    expect(meta.lensGroups[2].color).toBeNull();
    expect(
      meta.psychAreas.map((a: { slug: string; totalCount: number }) => [a.slug, a.totalCount]),
    ).toEqual([
      ["surface", 3],
      ["current", 1],
      ["depths", 2],
      ["abyss", 1],
    ]);
    expect(meta.psychAreas[0].lenses[1]).toEqual({ lensName: "Power", color: "#023a6e", count: 2 });
  });
});

describe("psychology endpoints", () => {
  const serve = createCatalogueServer(fixtureSupply().supply);
  const ids = (body: { data: { id: number }[] }) => body.data.map((c) => c.id);

  it.each([
    ["a lens wins over an area", "lens=Power&area=abyss", [2, 1]],
    ["an area's lenses", "area=abyss", [6]],
    ["an unknown area filters nothing", "area=mantle", [3, 2, 1, 7, 4, 5, 6, 8]],
    ["level", "level=Anchor", [3, 1, 6]],
    ["search in an alias", "search=saving%20face", [3]],
    ["search in the subtitle", "search=loop%20subtitle", [8]],
  ])("search: %s", async (_, query, expected) => {
    expect(ids(await ask(serve, `/api/psych-cards/search?${query}`))).toEqual(expected);
  });

  it("items carry their area; a lens outside the areas counts as current", async () => {
    const body = await ask(serve, "/api/psych-cards/search?search=strange&limit=1");
    expect(body.data[0]).toMatchObject({ id: 8, area: "current", lensName: "Oddity", aliases: [] });
    expect(body.meta).toEqual({ total: 1, page: 1, limit: 1, pages: 1 });
  });

  it.each([
    ["ids in a text body", JSON.stringify({ ids: [2, 6, 99] }), [2, 6]],
    ["a body that is not text asks for nothing", new Blob(["{}"]), []],
    ["no body", undefined, []],
  ])("by ids: %s", async (_, body, expected) => {
    const res = await ask(serve, "/api/psych-cards/by-ids", { method: "POST", body });
    expect(res.data.map((c: { id: number }) => c.id).sort()).toEqual(expected);
  });

  it("by ids with a body that is not JSON, or with GET, is left to the service", async () => {
    expect(await serve("/api/psych-cards/by-ids", { method: "POST", body: "{nope" })).toBeNull();
    expect(await serve("/api/psych-cards/by-ids")).toBeNull();
  });
});

describe("clinic endpoints", () => {
  const serve = createCatalogueServer(fixtureSupply().supply);

  it("counts only the techniques of a problem's categories", async () => {
    const list = (await ask(serve, "/api/clinic")).data;
    expect(
      list.map((p: { slug: string; techniqueCount: number }) => [p.slug, p.techniqueCount]),
    ).toEqual([
      ["saggy-middle", 2],
      ["flat-voice", 3],
    ]);
    expect(list[0]).toMatchObject({ groupName: "Structure", groupOrder: 1, displayOrder: 1 });
  });

  it("a problem view adds existing direct techniques once, all sorted by number", async () => {
    const view = (await ask(serve, "/api/clinic/saggy-middle")).data;
    expect(view.problem).toEqual({
      id: 1,
      title: "The middle sags",
      description: "Nothing changes for chapters.",
      slug: "saggy-middle",
    });
    expect(view.techniques.map((t: { id: number }) => t.id)).toEqual([1, 4, 3]);
  });

  it("an unknown problem is left to the service", async () => {
    expect(await serve("/api/clinic/writer-block")).toBeNull();
  });
});

describe("names endpoints", () => {
  const serve = createCatalogueServer(fixtureSupply().supply);

  it.each([
    ["letters of male names by default", "/api/names/letters", { counts: { A: 2, B: 2, C: 1 } }],
    [
      "letters of female names",
      "/api/names/letters?gender=female",
      { counts: { A: 2, B: 1, C: 2 } },
    ],
  ])("%s", async (_, url, expected) => {
    expect(await ask(serve, url)).toEqual(expected);
  });

  it.each([
    [
      "letter bz and another gender list male names on B",
      "/api/names/az?letter=bz&gender=other",
      ["Bastian", "Bram"],
    ],
    ["letter A by default", "/api/names/az", ["Aaron", "Abel"]],
    ["female names on c", "/api/names/az?gender=female&letter=c", ["Clara", "Cora"]],
  ])("A to Z: %s", async (_, url, expected) => {
    const body = await ask(serve, url);
    expect(body.names.map((n: { name: string }) => n.name)).toEqual(expected);
    expect(Object.keys(body.names[0])).toEqual(["id", "name", "origin", "meaning"]);
  });

  it("themes of a gender with counts over both genders, sorted by name", async () => {
    expect(await ask(serve, "/api/names/themes?gender=female")).toEqual({
      themes: [
        { slug: "nature", displayName: "From Nature", count: 2 },
        { slug: "literary", displayName: "Literary Heroines", count: 4 },
      ],
    });
  });

  it.each([
    ["one letter gives nothing", "q=a", []],
    ["any gender", "q=%20BE%20", ["Abel", "Annabel", "Beatrix"]],
    ["gender filter", "q=be&gender=female", ["Annabel", "Beatrix"]],
    ["an unknown gender does not filter", "q=ra&gender=x", ["Bram", "Clara", "Cora"]],
  ])("search: %s", async (_, query, expected) => {
    const body = await ask(serve, `/api/names/search?${query}`);
    expect(body.names.map((n: { name: string }) => n.name)).toEqual(expected);
  });

  it("search items name their first theme, and leave it out when it is unknown", async () => {
    const body = await ask(serve, "/api/names/search?q=bel");
    expect(body.names).toEqual([
      {
        id: 2,
        name: "Abel",
        gender: "male",
        origin: "Fixture",
        meaning: "Meaning of Abel",
        theme: "Biblical",
      },
      {
        id: 10,
        name: "Annabel",
        gender: "female",
        origin: "Fixture",
        meaning: "Meaning of Annabel",
      },
    ]);
  });

  it("a theme view, with an encoded slug decoded; an unknown theme is left to the service", async () => {
    const body = await ask(serve, "/api/names/theme/%62iblical");
    expect(body).toMatchObject({ slug: "biblical", displayName: "Biblical", gender: "male" });
    expect(body.names.map((n: { name: string }) => n.name)).toEqual(["Aaron", "Abel", "Caleb"]);
    expect(await serve("/api/names/theme/pirates")).toBeNull();
  });
});

describe("what the layer declines", () => {
  const serve = createCatalogueServer(fixtureSupply().supply);

  it.each([
    ["/api/help"],
    ["/api/techniques/batch/extra"],
    ["/api/techniques/12abc"],
    ["/api/names/unknown"],
    ["/api/clinic/%E0%A4%A"],
    ["/planner"],
  ])("%s", async (url) => {
    expect(await serve(url)).toBeNull();
  });

  it("other methods", async () => {
    expect(await serve("/api/techniques", { method: "POST", body: "{}" })).toBeNull();
    expect(await serve("/api/names/letters", { method: "DELETE" })).toBeNull();
  });
});

describe("failures", () => {
  it("no catalogue files: every request is left to the service, quietly", async () => {
    const serve = createCatalogueServer(
      fixtureSupply({ "techniques.json": undefined, "names.json": undefined }).supply,
    );
    expect(await serve("/api/techniques")).toBeNull();
    expect(await serve("/api/names/letters")).toBeNull();
    expect(warn).not.toHaveBeenCalled();
  });

  it("the shell's fallback page in place of a missing file counts as no catalogue", async () => {
    const { supply } = fixtureSupply();
    const html = createCatalogueServer({
      ...supply,
      loadCardCatalogue: () =>
        import("./supply").then(({ createFileSupply }) =>
          createFileSupply(
            async () => new Response("<html></html>", { headers: { "content-type": "text/html" } }),
          ).loadCardCatalogue(),
        ),
    });
    expect(await html("/api/talewright")).toBeNull();
    expect(warn).not.toHaveBeenCalled();
  });

  it("a failed supply of the data set switches the layer off for the run", async () => {
    const { supply, calls } = fixtureSupply({ "techniques.json": new TypeError("network down") });
    const serve = createCatalogueServer(supply);
    expect(await serve("/api/techniques")).toBeNull();
    expect(warn).toHaveBeenCalledTimes(1);
    expect(await serve("/api/names/letters")).toBeNull();
    expect(calls.filter((c) => c.endsWith("techniques.json"))).toHaveLength(1);
  });

  it("a data file that is not JSON is a failed supply", async () => {
    const serve = createCatalogueServer(fixtureSupply({ "taxonomy.json": "{broken" }).supply);
    expect(await serve("/api/talewright")).toBeNull();
    expect(await serve("/api/techniques/ids")).toBeNull();
  });

  it("one failing request does not switch the catalogue off", async () => {
    const { supply } = fixtureSupply();
    let failOnce = true;
    const flaky: CatalogueSupply = {
      ...supply,
      getTechniqueRecords: async (ids) => {
        if (failOnce) {
          failOnce = false;
          throw new Error("read failed");
        }
        return supply.getTechniqueRecords(ids);
      },
    };
    const serve = createCatalogueServer(flaky);
    expect(await serve("/api/techniques/batch?ids=1")).toBeNull();
    expect((await ask(serve, "/api/techniques/batch?ids=1")).data).toHaveLength(1);
    expect((await ask(serve, "/api/talewright")).data).toHaveLength(4);
  });

  it("damaged records are left out and the rest is served", async () => {
    const good = {
      id: 1,
      name: "Kept",
      techniqueNumber: "001",
      definition: "",
      categoryId: 1,
      categoryName: "Hooks",
      storyStage: "Development",
      craftLens: "Tension",
      lensColor: "#000",
    };
    const serve = createCatalogueServer(
      fixtureSupply({
        "techniques.json": [
          good,
          null,
          { id: "x", name: 3 },
          { ...good, id: 2, name: "Odd", aliases: "not a list", definition: 42 },
        ],
      }).supply,
    );
    const body = await ask(serve, "/api/techniques?search=42");
    expect(body.data.map((t: { id: number }) => t.id)).toEqual([2]);
    expect((await ask(serve, "/api/techniques")).meta.total).toBe(2);
    expect((await ask(serve, "/api/techniques?search=odd")).data[0].aliases).toEqual([]);
  });

  it("a failed names file is only a miss, and is tried again", async () => {
    const { supply, calls } = fixtureSupply({ "names.json": "not json" });
    const serve = createCatalogueServer(supply);
    expect(await serve("/api/names/letters")).toBeNull();
    expect(await serve("/api/names/letters")).toBeNull();
    expect(calls.filter((c) => c.endsWith("names.json"))).toHaveLength(2);
    expect((await ask(serve, "/api/talewright")).data).toHaveLength(4);
  });

  it("loads each data set once", async () => {
    const { supply, calls } = fixtureSupply();
    const serve = createCatalogueServer(supply);
    await Promise.all([
      serve("/api/techniques"),
      serve("/api/clinic"),
      serve("/api/techniques/batch?ids=1"),
    ]);
    expect(calls.filter((c) => c.endsWith("techniques.json"))).toHaveLength(1);
  });
});
