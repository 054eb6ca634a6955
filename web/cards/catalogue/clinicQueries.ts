import { techniquesOfCategories } from "./techniqueQueries";
import { orNull, text } from "./text";
import type { CardCatalogue } from "./types";

/** `/api/clinic`: every writing problem with the number of techniques its categories hold. */
export function listProblems(catalogue: CardCatalogue) {
  return catalogue.clinic.problems.map((p) => ({
    id: p.id,
    title: p.title,
    description: p.description,
    slug: p.slug,
    groupName: p.groupName,
    groupOrder: p.groupOrder,
    displayOrder: p.displayOrder,
    // Direct technique ids are shown in the problem view but not counted here.
    techniqueCount: techniquesOfCategories(catalogue, p.categoryIds ?? []).length,
  }));
}

/** `/api/clinic/<slug>`: one problem and the techniques that answer it. */
export function problemView(catalogue: CardCatalogue, slug: string) {
  const problem = catalogue.clinic.problems.find((p) => text(p.slug) === slug);
  if (!problem) return null;
  const techniques = techniquesOfCategories(
    catalogue,
    problem.categoryIds ?? [],
    problem.directTechniqueIds ?? [],
  );
  return {
    problem: {
      id: problem.id,
      title: problem.title,
      description: problem.description,
      slug: problem.slug,
    },
    techniques: techniques.map((t) => ({
      id: t.id,
      techniqueNumber: t.techniqueNumber,
      name: t.name,
      definition: t.definition,
      categoryName: t.categoryName,
      pacingDelta: orNull(t.pacingDelta),
      cognitiveLoad: orNull(t.cognitiveLoad),
      powerSuspense: orNull(t.powerSuspense),
    })),
  };
}
