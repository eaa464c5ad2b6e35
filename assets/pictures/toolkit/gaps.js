// Finds the spaces that a silhouette's panes and their leads shut in, such as a face in a hood.

import { contains } from './polygons.js';

const CELL = 4;
const MARGIN = 8;
const SIDE = 512 / CELL + 2 * MARGIN;

const cellAt = (coordinate) => Math.round(coordinate / CELL) + MARGIN;
const centreOf = (cell) => [cell % SIDE, Math.floor(cell / SIDE)].map((i) => (i - MARGIN) * CELL);

function cellsUnderLead(rings, reach) {
  const covered = new Uint8Array(SIDE * SIDE);
  const span = Math.floor(reach / CELL);
  for (const [x, y] of rings.flat()) {
    for (let down = -span; down <= span; down++) {
      const across = Math.floor(Math.sqrt((reach / CELL) ** 2 - down * down));
      const middle = (cellAt(y) + down) * SIDE + cellAt(x);
      covered.fill(1, middle - across, middle + across + 1);
    }
  }
  return covered;
}

function flood(start, covered) {
  const region = [start];
  covered[start] = 1;
  for (const cell of region) {
    for (const next of [cell - 1, cell + 1, cell - SIDE, cell + SIDE]) {
      if (covered[next] !== 0) continue;
      covered[next] = 1;
      region.push(next);
    }
  }
  return region;
}

/** Squares a little larger than the cells: their ragged edge ends up under the lead. */
const shapeOf = (region) =>
  region
    .map(centreOf)
    .map(([x, y]) => `M${x - 7} ${y - 7}h14v14h-14z`)
    .join('');

/** Each gap's `area` and path data `d`, when leads reach `reach` beyond the rings. */
export function enclosedGaps(rings, reach) {
  const covered = cellsUnderLead(rings, reach);
  flood(0, covered);
  const gaps = [];
  for (let cell = covered.indexOf(0); cell >= 0; cell = covered.indexOf(0, cell)) {
    const region = flood(cell, covered);
    if (rings.some((ring) => contains(ring, centreOf(cell)))) continue;
    gaps.push({ area: region.length * CELL * CELL, d: shapeOf(region) });
  }
  return gaps;
}
