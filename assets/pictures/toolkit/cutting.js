// Cuts large panes into pieces as a glazier would: across their necks, from corner to corner.

import { between, bounds, contains, distance, signedArea } from './polygons.js';
import { times } from './svg.js';

const SMALLEST_PIECE = 1300;
const LARGEST_PIECE = 11000;
/** A cut is a neck when the root of the area that it takes off is this many times its length. */
const NECK = 1.15;
const CANDIDATES = 90;

const cross = (a, b, c) => (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);

/** From 0 on a straight or bulging stretch of a clockwise ring to 1 in a sharp inner corner. */
function hollowness(ring, index) {
  const [before, here, after] = [-3, 0, 3].map((step) => ring.at((index + step) % ring.length));
  const turn = cross(before, here, after) / (distance(before, here) * distance(here, after) || 1);
  return Math.max(0, -turn);
}

/** Evenly spaced places to cut from, each moved to the hollowest point near it. */
function cutEnds(ring) {
  const stride = Math.ceil(ring.length / CANDIDATES);
  const points = ring.map((_, index) => ({ index, hollow: hollowness(ring, index) }));
  return times(Math.ceil(ring.length / stride), (run) =>
    points.slice(run * stride, (run + 1) * stride).reduce((a, b) => (b.hollow > a.hollow ? b : a)),
  );
}

function rankedCuts(ring, area) {
  const swept = [0];
  ring.slice(1).forEach((point, i) => swept.push(swept[i] + cross([0, 0], ring[i], point) / 2));
  const ends = cutEnds(ring);
  const cuts = [];
  ends.forEach((from, at) => {
    for (const to of ends.slice(at + 1)) {
      const [a, b] = [ring[from.index], ring[to.index]];
      const taken = swept[to.index] - swept[from.index] + cross([0, 0], b, a) / 2;
      const smaller = Math.min(taken, area - taken);
      if (smaller < SMALLEST_PIECE) continue;
      const narrowness = Math.sqrt(smaller) / Math.max(26, distance(a, b));
      const score = narrowness * (1 + 0.6 * (from.hollow + to.hollow));
      cuts.push({
        from: from.index,
        to: to.index,
        narrowness,
        score,
        hollow: from.hollow + to.hollow,
      });
    }
  });
  return cuts.sort((a, b) => b.score - a.score);
}

function staysInside(ring, { from, to }) {
  const onCut = (step) => between(ring[from], ring[to], (step + 0.5) / 12);
  return times(12, onCut).every((point) => contains(ring, point));
}

/** The points between the two ends of a cut, bowed away from `centre`. */
function bow(a, b, centre) {
  const side = cross(a, b, centre) > 0 ? -1 : 1;
  return times(9, (step) => {
    const along = (step + 1) / 10;
    const swell = side * 0.42 * along * (1 - along);
    const [x, y] = between(a, b, along);
    return [x - (b[1] - a[1]) * swell, y + (b[0] - a[0]) * swell];
  });
}

/**
 * The `pieces` of a ring and the `leads` (lists of points) between them. Pieces that hang on the
 * rest by a neck, as a wing or a hilt does, share a `limb`: { area, box }.
 */
export function cutPane(outline) {
  const [pieces, leads] = [[], []];
  const { centre } = bounds(outline);
  const divide = (ring, limb) => {
    const area = signedArea(ring);
    const isNeck = (cut) => cut.narrowness > NECK && cut.hollow > 0.35;
    const cut = rankedCuts(ring, area)
      .filter((candidate) => area > LARGEST_PIECE || isNeck(candidate))
      .find((candidate) => staysInside(ring, candidate));
    if (!cut) {
      pieces.push({ ring, area, box: bounds(ring), limb });
      return;
    }
    const lead = bow(ring[cut.from], ring[cut.to], centre);
    leads.push([ring[cut.from], ...lead, ring[cut.to]]);
    const [small, large] = [
      [...ring.slice(cut.from, cut.to + 1), ...[...lead].reverse()],
      [...ring.slice(cut.to), ...ring.slice(0, cut.from + 1), ...lead],
    ].sort((a, b) => signedArea(a) - signedArea(b));
    const severed = isNeck(cut) ? { area: signedArea(small), box: bounds(small) } : undefined;
    divide(small, limb ?? severed);
    divide(large, limb);
  };
  divide(signedArea(outline) > 0 ? outline : [...outline].reverse());
  return { pieces, leads };
}
