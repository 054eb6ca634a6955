type Doc = Record<string, unknown>;
export function fileDifferences(
  saved: Doc,
  want: Doc & { planners: Doc[] },
  skip?: ReadonlySet<string>,
): string[];
