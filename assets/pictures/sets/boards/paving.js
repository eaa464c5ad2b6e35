// Floors: ways to cut the ground into stones, and to paint them.

import { darken, LEAD, lighten, mix } from '../../toolkit/colour.js';
import { mottle } from '../../toolkit/filters.js';
import { linear } from '../../toolkit/paint.js';
import { polygon, polyline } from '../../toolkit/shapes.js';
import { group, line, path, place, times } from '../../toolkit/svg.js';
import { onOval } from './stage.js';

const between = ([ax, ay], [bx, by], share) => [ax + (bx - ax) * share, ay + (by - ay) * share];

export const centreOf = (points) =>
  [0, 1].map((axis) => points.reduce((sum, point) => sum + point[axis], 0) / points.length);

/** A colour near one of `colours`, so that no two stones are quite alike. */
export const shadeOf = (random, colours, spread = 0.25) =>
  darken(mix(random.pick(colours), random.pick(colours), random.next()), random.between(0, spread));

/** Path data for a polygon with worn corners; a `wear` of 0.5 leaves no straight edge. */
export function wornShape(points, wear) {
  const corners = points.map((corner, index) => {
    const from = between(corner, points.at(index - 1), wear);
    const to = between(corner, points[(index + 1) % points.length], wear);
    return `${index ? 'L' : 'M'}${from}Q${corner} ${to}`;
  });
  return `${corners.join('')}Z`;
}

/** A slab whose upper edge catches the light. */
export const stone = (d, colour) => [
  place({ y: -1.3 }, path(d, lighten(colour, 0.2))),
  path(d, linear([lighten(colour, 0.06), colour, darken(colour, 0.16)], 0.4, 1)),
];

export const weathered = (strength, ...children) =>
  group({ filter: mottle(0.026, strength) }, children);

/** The corners of `count` stones that fill the oval ring between two radii. */
export function ringCourse(inner, outer, count, turn = 0) {
  const arc = (radius, from, to) =>
    times(6, (_, share) => onOval(radius, from + (to - from) * share));
  const joint = 70 / outer;
  return times(count, (index) => {
    const from = turn + (index * 360) / count + joint;
    const to = from + 360 / count - 2 * joint;
    return [...arc(outer - 1.6, from, to), ...arc(inner + 1.6, to, from)];
  });
}

/** The corners of slabs that fill a box in rows, each from `shortest` to `longest` wide. */
export function slabRows(random, [left, top, width, height], rows, [shortest, longest]) {
  const rise = height / rows;
  return times(rows, (row) => {
    const [upper, lower] = [top + row * rise + 1.8, top + (row + 1) * rise - 1.8];
    const slabs = [];
    for (let x = left - random.between(0, shortest / 2); x < left + width;) {
      const [from, to] = [Math.max(left, x), x + random.between(shortest, longest)];
      const end = Math.min(left + width, to);
      slabs.push([
        [from + 1.6, upper],
        [end - 1.6, upper],
        [end - 1.6, lower],
        [from + 1.6, lower],
      ]);
      x = to;
    }
    return slabs;
  }).flat();
}

/** What is left of a convex polygon on the side of `site` when `rival` claims its half. */
function yieldTo(corners, site, rival, gap) {
  const [dx, dy] = [rival[0] - site[0], rival[1] - site[1]];
  const distance = Math.hypot(dx, dy);
  const excess = ([x, y]) =>
    ((x - site[0]) * dx + (y - site[1]) * dy) / distance - (distance - gap) / 2;
  return corners.flatMap((corner, index) => {
    const next = corners[(index + 1) % corners.length];
    const [here, there] = [excess(corner), excess(next)];
    const kept = here <= 0 ? [corner] : [];
    return here * there < 0 ? [...kept, between(corner, next, here / (here - there))] : kept;
  });
}

/** The corners of cells about `size` wide that fill a box: hexagons, made uneven by `jitter`. */
export function cells(random, [left, top, width, height], { size, gap, jitter = 0.36 }) {
  const rise = size * 0.7;
  const sites = times(Math.ceil(height / rise) + 1, (row) =>
    times(Math.ceil(width / size) + 1, (column) => [
      left + (column + (row % 2) / 2 + random.spread(jitter)) * size,
      top + (row + random.spread(jitter)) * rise,
    ]),
  );
  const near = (list, index) => list.slice(Math.max(0, index - 2), index + 3);
  const cellOf = (site, row, column) => {
    const square = [
      [-1, -1],
      [1, -1],
      [1, 1],
      [-1, 1],
    ].map(([x, y]) => [site[0] + x * size, site[1] + y * size]);
    return near(sites, row)
      .flatMap((others) => near(others, column))
      .filter((rival) => rival !== site)
      .reduce((corners, rival) => yieldTo(corners, site, rival, gap), square);
  };
  return sites
    .flatMap((others, row) => others.map((site, column) => cellOf(site, row, column)))
    .filter((corners) => corners.length > 2);
}

/** Path data for a crack that wanders off from a point. */
export function crackShape(random, start, steps = 5, stride = 12) {
  const points = [start];
  const drift = random.spread(stride);
  for (let step = 0; step < steps; step++) {
    const [x, y] = points.at(-1);
    points.push([x + drift + random.spread(stride * 0.7), y + random.between(-0.4, 1) * stride]);
  }
  return polyline(points);
}

export const cracks = (random, starts) =>
  line(starts.map((start) => crackShape(random, start)).join(''), LEAD, 1.3, { opacity: 0.55 });

/** A ring of coloured glass: warm on the enemy's side and cool on the player's. */
export function glassRing(random, [inner, outer], { warm, cool }) {
  return ringCourse(inner, outer, 56).map((corners) => {
    const colours = centreOf(corners)[1] < 0 ? warm : cool;
    return stone(polygon(corners), darken(random.pick(colours), random.between(0.3, 0.6)));
  });
}
