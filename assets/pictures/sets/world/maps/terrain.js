// The ground of a local map, seen from above: turf, roads, paving and water.

import { CREAM, darken, GOLD, LEAD, lighten, mix } from '../../../toolkit/colour.js';
import { glow } from '../../../toolkit/light.js';
import { pattern } from '../../../toolkit/paint.js';
import { bounds, flatten } from '../../../toolkit/polygons.js';
import { polar, polygon, roundedShape } from '../../../toolkit/shapes.js';
import { clip, line, outline, path, place, rect, times } from '../../../toolkit/svg.js';
import { leafShape } from '../../boards/plants.js';
import { oval } from '../models/brush.js';

export const EVERYWHERE = 'M-720-320H720V320H-720Z';

const pointsAlong = (d, spacing) => flatten(d, spacing).flat();

/** `count` random points in the box around the shape `d`. */
function pointsOver(random, d, count) {
  const { left, right, top, bottom } = bounds(pointsAlong(d, 40));
  return times(count, () => [random.between(left, right), random.between(top, bottom)]);
}

/** Path data for a polygon grown by about `reach`, with a softly broken edge. */
export function grownShape(random, ring, reach = 14) {
  const lobes = pointsAlong(polygon(ring), reach * 1.3).map(([x, y]) => {
    const size = reach * random.between(0.8, 1.35);
    return oval(Math.round(x), Math.round(y), Math.round(size * 1.3), Math.round(size * 0.85));
  });
  return polygon(ring) + lobes.join('');
}

const SPECKLES = {
  grass: (random, [x, y]) =>
    times(3, (blade) =>
      leafShape(x + blade * 2, y, random.between(4, 9), blade * 26 - 116, 13),
    ).join(''),
  drifts: (random, [x, y]) => {
    const span = random.between(5, 17);
    return `M${x} ${y}q${span} -5 ${2 * span} 0q${-span} -3 ${-2 * span} 0Z`;
  },
  grit: (random, [x, y]) => oval(x, y, random.between(1.2, 4), random.between(0.8, 2)),
};

/** The shape `d` in an uneven `colour`, strewn with one of the `SPECKLES`. */
export function soil(random, d, colour, speckle = 'grass', sheen = '#f4f7b0') {
  const { width, height } = bounds(pointsAlong(d, 40));
  const count = Math.ceil((width * height) / 900);
  const shades = [mix(colour, sheen, 0.28), darken(colour, 0.28)];
  const blotch = ([x, y]) => glow(x, y, random.between(70, 170), random.pick(shades), 0.6, 70);
  const specks = (shade) =>
    path(
      pointsOver(random, d, count)
        .map((point) => SPECKLES[speckle](random, point))
        .join(''),
      shade,
    );
  return [
    path(d, colour),
    clip(d, pointsOver(random, d, Math.ceil(count / 9)).map(blotch), shades.map(specks)),
  ];
}

export function flowers(random, d, colours) {
  const clump = ([x, y]) =>
    times(4, () => oval(x + random.spread(11), y + random.spread(6), 1.7, 1.4)).join('');
  return clip(
    d,
    colours.map((colour) => path(pointsOver(random, d, 26).map(clump).join(''), colour)),
  );
}

/** Flagstones over the shape `d`. */
export function paving(random, d, colour, height = 13) {
  const { left, right, top, bottom } = bounds(pointsAlong(d, 40));
  const shades = [lighten(colour, 0.12), colour, darken(colour, 0.1), mix(colour, '#c88a6a', 0.2)];
  const slabs = shades.map(() => []);
  for (let y = top; y < bottom; y += height) {
    for (let x = left - random.between(0, height); x < right;) {
      const width = Math.round(height * random.between(1.3, 2.4));
      random.pick(slabs).push(roundedShape(Math.round(x), y, width - 1.4, height - 1.4, 3));
      x += width;
    }
  }
  const laid = slabs.map((batch) => batch.join(''));
  return [
    path(d, darken(colour, 0.36), outline(darken(colour, 0.55), 3)),
    clip(
      d,
      place({ y: -0.7 }, path(laid.join(''), lighten(colour, 0.3))),
      laid.map((batch, index) => path(batch, shades[index])),
    ),
  ];
}

/** Beaten tracks along the path `d`. */
export function track(random, d, colour, width = 40) {
  const points = pointsAlong(d, 8);
  const worn = (share) =>
    points
      .map(([x, y]) => {
        const size = width * share * random.between(0.85, 1.15);
        return oval(x + random.spread(3), y + random.spread(3), size, size * 0.85);
      })
      .join('');
  const pebbles = (shade) => {
    const strewn = points.map(([x, y]) => [
      x + random.spread(width / 2),
      y + random.spread(width / 2.4),
    ]);
    return path(strewn.map((point) => SPECKLES.grit(random, point)).join(''), shade);
  };
  return [
    path(worn(0.6), darken(colour, 0.35), { fillOpacity: 0.45 }),
    path(worn(0.5), colour),
    path(worn(0.28), lighten(colour, 0.1)),
    [lighten(colour, 0.32), darken(colour, 0.22)].map(pebbles),
  ];
}

/** Open water, which fills the picture. */
export const openWater = (random, colour) => soil(random, EVERYWHERE, colour, 'drifts', '#5fe6ff');

/** Water over the shape `d`, with a pale bank. */
export function water(random, d, colour, bank = '#b0a070') {
  return [
    line(d, LEAD, 13, { strokeOpacity: 0.45 }),
    line(d, bank, 9),
    soil(random, d, colour, 'drifts'),
    clip(
      d,
      line(d, lighten(colour, 0.5), 16, { strokeOpacity: 0.25 }),
      line(d, CREAM, 3, { strokeOpacity: 0.6 }),
    ),
  ];
}

export function lilies(random, d, count) {
  const pad = ([x, y]) =>
    place(
      { x, y, scale: random.between(0.6, 1.1) },
      path('M0 0L7-3A8 5 0 1 0 8 1Z', '#4aa860', outline('#12463f', 1)),
      random.chance(0.3) && path('M-1 0l-5-5l4 1l1-5l2 5l4-1Z', '#f8b0d0'),
    );
  return clip(d, pointsOver(random, d, count).map(pad));
}

/** Rings of ripples about the shore `d`. */
export const surf = (d) =>
  place(
    { y: 9 },
    [46, 26, 10].map((width) => line(d, '#d8ffff', width, { strokeOpacity: 0.15 })),
  );

/** The wall or cliff that falls `depth` from the edge of the shape `d`. */
export function bluff(d, colour, depth) {
  const cracks = pattern(
    46,
    60,
    rect(6, 0, 9, 60, LEAD, { fillOpacity: 0.2 }),
    rect(27, 0, 5, 60, LEAD, { fillOpacity: 0.28 }),
    rect(34, 0, 7, 60, CREAM, { fillOpacity: 0.1 }),
  );
  const steps = Math.ceil(depth / 9);
  const course = (step) => {
    const share = 1 - step / steps;
    return place({ y: depth * share }, path(d, darken(colour, share * 0.5)), path(d, cracks));
  };
  return [place({ y: depth }, line(d, LEAD, 3)), line(d, LEAD, 3), times(steps, course)];
}

/** Boards over as much of the polygon `ring` as lies in the shape `within`. */
export function decking(random, ring, within) {
  const { left, top, width, height } = bounds(pointsAlong(within, 40));
  const board = (index) =>
    rect(left, top + index * 8, width, 7, mix('#84502c', '#c8945a', random.next()));
  const d = polygon(ring);
  const piles = pointsAlong(d, 36).map(([x, y]) => [
    line(`M${x} ${y + 9}v-15`, LEAD, 8),
    line(`M${x} ${y + 9}v-15`, '#6a4026', 5.5),
    path(oval(x, y - 7, 2.8, 2), '#d8a868'),
  ]);
  return clip(
    within,
    place({ x: 4, y: 11 }, path(d, LEAD, { fillOpacity: 0.45 })),
    path(d, '#3a1c18', outline(LEAD, 3)),
    clip(d, times(Math.ceil(height / 8), board)),
    piles,
  );
}

/** A flight of steps that falls from (x, y) towards the lower left. */
export const stairs = ([x, y], count, colour) =>
  times(count, (index) => {
    const step = count - 1 - index;
    return place(
      { x: x - step * 3, y: y + step * 11 },
      rect(-30, 0, 60, 14, darken(colour, 0.4), outline(LEAD, 1.4)),
      rect(-30, 0, 60, 7, colour),
    );
  });

/** A circle of coloured tiles, set into the ground. */
export function mosaic(random, [x, y], radius, colours) {
  const onRing = (reach, angle) => {
    const [across, down] = polar(0, 0, radius * reach, angle);
    return [x + across, y + down * 0.66];
  };
  const star = polygon(times(16, (index) => onRing(index % 2 ? 0.4 : 0.8, index * 22.5)));
  const tile = (index) => {
    const corner = (turn, reach) => onRing(reach, (index + turn) * 11.25);
    const corners = [corner(0, 0.84), corner(0, 1), corner(1, 1), corner(1, 0.84)];
    return path(
      polygon(corners),
      darken(random.pick(colours), random.between(0, 0.2)),
      outline(darken(colours[0], 0.6), 1.2),
    );
  };
  return [
    path(star, colours[0], { ...outline(GOLD, 1.2), fillOpacity: 0.3, strokeOpacity: 0.7 }),
    times(32, tile),
    [0.82, 1.02].map((reach) => line(oval(x, y, radius * reach, radius * reach * 0.66), GOLD, 1.6)),
  ];
}
