// Splits a silhouette into the panes of a leaded window.

import { bounds, contains, flatten, signedArea } from './polygons.js';

const SMALLEST_PANE = 4;

function liesWithin(inner, outer) {
  const samples = inner.filter((_, i) => i % Math.ceil(inner.length / 16) === 0);
  return samples.filter((point) => contains(outer, point)).length > samples.length * 0.7;
}

/**
 * The panes of the path `d`, largest first. Each has its `ring`, `area` and `box`. A pane that
 * the silhouette leaves empty has `isHole`; the pane around it, its `parent`, lists it in `holes`.
 */
export function splitIntoPanes(d) {
  const panes = flatten(d)
    .map((ring) => ({ ring, winding: signedArea(ring), box: bounds(ring), holes: [] }))
    .map((pane) => ({ ...pane, area: Math.abs(pane.winding) }))
    .filter((pane) => pane.area > SMALLEST_PANE)
    .sort((a, b) => b.area - a.area);
  panes.forEach((pane, index) => {
    const parent = panes.slice(0, index).findLast((other) => liesWithin(pane.ring, other.ring));
    pane.parent = parent;
    pane.isHole = Boolean(parent) && !parent.isHole && parent.winding * pane.winding < 0;
    if (pane.isHole) parent.holes.push(pane);
  });
  return panes;
}
