// The act bands a chart draws over n scenes: runs of positions between the act markers below n.
export interface ActBand {
  start: number;
  /** One past the band's last scene. */
  end: number;
  ordinal: number;
}

export function actBands(markers: number[], n: number): ActBand[] {
  const cuts = [...new Set(markers.filter((m) => Number.isInteger(m) && m > 0 && m < n))].sort(
    (a, b) => a - b,
  );
  const edges = [0, ...cuts, n];
  const out: ActBand[] = [];
  for (let k = 0; k + 1 < edges.length; k++)
    out.push({ start: edges[k], end: edges[k + 1], ordinal: k + 1 });
  return n > 0 ? out : [];
}
