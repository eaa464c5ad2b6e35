// Trees, reeds and rocks.

import { darken, lighten, mix } from '../../../toolkit/colour.js';
import { polar, polygon } from '../../../toolkit/shapes.js';
import { place, times } from '../../../toolkit/svg.js';
import { leafShape } from '../../boards/plants.js';
import { STONE, TIMBER } from './brush.js';

const GREENS = ['#2f8a54', '#3f9a4c', '#23785a', '#5aa444', '#2f8a54', '#c8963a'];

/** Path data for a scalloped mass of foliage. */
export function foliageShape(random, x, y, radius, lobes = 10) {
  const turn = random.between(0, 360);
  const points = times(lobes, (lobe) => {
    const reach = radius * random.between(0.86, 1.08);
    const [across, down] = polar(0, 0, reach, turn + (lobe * 360) / lobes);
    return `${(x + across).toFixed(1)} ${(y + down * 0.84).toFixed(1)}`;
  });
  const bulge = ((radius * 3.3) / lobes).toFixed(1);
  const arcs = points.map((point) => `A${bulge} ${bulge} 0 0 1 ${point}`);
  return `M${points.at(-1)}${arcs.join('')}Z`;
}

export function bush(brush, { leaves = GREENS, radius = 13 } = {}) {
  const { random } = brush;
  const colour = random.pick(leaves);
  const sunlit = mix(colour, '#f4f7b0', 0.24);
  const dab = () => {
    const [x, y] = polar(
      -radius * 0.15,
      -radius,
      radius * 0.8 * random.next() ** 0.5,
      random.between(0, 360),
    );
    return leafShape(x, y, 5, random.between(20, 160), 42);
  };
  return [
    brush.face(foliageShape(random, 0, -radius * 0.8, radius), darken(colour, 0.25)),
    brush.patch(foliageShape(random, -radius * 0.12, -radius * 0.98, radius * 0.74), colour),
    brush.patch(foliageShape(random, -radius * 0.3, -radius * 1.16, radius * 0.4, 7), sunlit),
    brush.patch(times(Math.round(radius * 0.6), dab).join(''), lighten(sunlit, 0.25), 0.7),
  ];
}

export function oak(brush, { leaves = GREENS } = {}) {
  const own = [brush.random.pick(leaves)];
  const bough = (x, y, radius) => place({ x, y }, bush(brush, { leaves: own, radius }));
  return [
    brush.rounded('M-8 0Q-3-5-4-26H4Q3-5 8 0Z', '#7a4a30'),
    bough(0, -32, 20),
    bough(13, -16, 16),
    bough(-12, -15, 17),
  ];
}

export function fir(brush, { needles = '#23786a', snowy = false } = {}) {
  const colour = darken(needles, brush.random.between(0, 0.25));
  const tier = (level) =>
    place(
      { y: -8 - level * 14, scale: 1 - level * 0.19 },
      brush.rounded('M0-30Q-8-10-22-1l8-1l1 4l7-3l6 4l6-4l7 3l1-4l8 1Q8-10 0-30Z', colour),
      snowy && brush.patch('M0-30Q-7-12-19-3l10-4l3 2l6-5l6 3l2-3l6 4Q6-15 0-30Z', '#eefaff'),
    );
  return [brush.beam('M0 0v-10', TIMBER, 4), times(4, tier)];
}

export function palm(brush) {
  const lean = brush.random.spread(16);
  const frond = (angle, index) =>
    place(
      { x: lean, y: -62, rotate: angle, flip: index % 2 === 0 },
      brush.face(
        'M0 0Q18-20 38 4l-8-5l-1 4l-5-7l-3 5l-4-6l-4 5l-3-4Z',
        index < 4 ? '#23785a' : '#3f9a4c',
      ),
    );
  return [
    brush.rounded(`M-4 0Q-3-34 ${lean - 2} -62h4Q3-34 4 0Z`, '#a06a3c', 'tiles'),
    [58, -58, -32, 32, 26, -24, -4, 6].map(frond),
  ];
}

/** A bare, crooked tree, hung with `moss` if that colour is given. */
export function deadTree(brush, { moss } = {}) {
  const { random } = brush;
  const limbs = times(5, () => []);
  const strands = [];
  const grow = (from, angle, depth) => {
    const length = 24 * 0.76 ** depth * random.between(0.8, 1.2);
    const to = polar(...from, length, angle);
    limbs[depth].push(`M${from}Q${polar(...from, length / 2, angle + random.spread(30))} ${to}`);
    if (depth > 1) strands.push(leafShape(...to, random.between(8, 24), 90, 9));
    if (depth === limbs.length - 1) return;
    for (const side of [-1, 1]) grow(to, angle + side * random.between(16, 44), depth + 1);
  };
  grow([0, 0], -90, 0);
  return [
    limbs.map((level, depth) => brush.beam(level.join(''), '#5a4450', 7 * 0.58 ** depth)),
    moss && brush.patch(strands.join(''), moss, 0.9),
  ];
}

export function reeds(brush) {
  const { random } = brush;
  const blades = times(9, (blade) =>
    leafShape(blade * 2 - 8, 0, random.between(16, 32), -114 + blade * 6 + random.spread(8), 7),
  );
  const rushes = times(3, () => [random.spread(9), -random.between(24, 36)]);
  return [
    brush.patch(blades.join(''), random.pick(['#6aa44c', '#3f8a54', '#9ab050'])),
    brush.stroke(rushes.map(([x, y]) => `M${x / 2} 0L${x} ${y - 4}`).join(''), '#6aa44c', 0.8),
    brush.stroke(rushes.map(([x, y]) => `M${x} ${y}v6`).join(''), '#84502c', 2.6),
  ];
}

/** A faceted rock, `width` to either side, with a `cap` of moss or snow if that colour is given. */
export function crag(brush, { colour = STONE, width = 24, height = 34, cap } = {}) {
  const { random } = brush;
  const at = (across, up) => [
    (across + random.spread(0.13)) * width,
    -(up * (1 + random.spread(0.16))) * height,
  ];
  const [left, shoulder, top, back, right] = [
    at(-1, 0),
    at(-0.75, 0.6),
    at(-0.2, 1),
    at(0.5, 0.85),
    at(1, 0),
  ];
  const [foot, knee] = [at(0.1, -0.14), at(0.05, 0.55)];
  return [
    brush.face(polygon([left, shoulder, top, back, right, foot]), colour),
    brush.patch(polygon([knee, back, right, foot]), darken(colour, 0.5), 0.8),
    brush.patch(polygon([shoulder, top, back, knee]), cap ?? lighten(colour, 0.28)),
  ];
}

export const rocks = (brush, look) => [
  place({ x: -6, y: -8 }, crag(brush, look)),
  place({ x: 18, y: -3, scale: 0.6 }, crag(brush, look)),
  place({ x: -20, y: -1, scale: 0.42 }, crag(brush, look)),
];
