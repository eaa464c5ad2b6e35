// What grows around the boards.

import { CREAM, darken, LEAD, lighten, mix } from '../../toolkit/colour.js';
import { rim, shadow } from '../../toolkit/filters.js';
import { glow } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { frond } from '../../toolkit/scenery.js';
import { polar, polygon } from '../../toolkit/shapes.js';
import { circle, ellipse, group, line, outline, path, place, times } from '../../toolkit/svg.js';
import { wornShape } from './paving.js';

/** Path data for a leaf. Thousands of these in one path are far cheaper than as many elements. */
export function leafShape(x, y, length, angle, spread = 30) {
  const at = (share, turn) =>
    polar(x, y, length * share, angle + turn).map((value) => value.toFixed(1));
  return `M${at(0, 0)}Q${at(0.6, -spread)} ${at(1, 0)}Q${at(0.6, spread)} ${at(0, 0)}Z`;
}

/** Small loose leaves around a point: ivy, moss or litter. */
export const leafScatter = (random, [x, y], colours, count = 12) =>
  colours.map((colour) => {
    const leaf = () =>
      leafShape(
        x + random.spread(34) * random.next(),
        y + random.spread(15),
        random.between(8, 15),
        random.between(0, 360),
      );
    return path(times(count, leaf).join(''), colour);
  });

/** One rounded spray of leaves, lit along its upper edge and shading what lies below. */
function spray(random, [x, y], radius, colour, light) {
  const leaves = (count, reach) =>
    times(count, () => {
      const angle = random.between(0, 360);
      const root = polar(x, y, reach * Math.sqrt(random.next()), angle);
      return leafShape(...root, random.between(18, 27), angle + random.spread(55), 40);
    }).join('');
  const mass = leaves(Math.round(radius * 1.5), radius * 0.85);
  return [
    place({ x: 3, y: 9 }, path(mass, '#06121c', { fillOpacity: 0.5 })),
    place({ x: -0.8, y: -1.6 }, path(mass, mix(colour, lighten(light, 0.4), 0.5))),
    circle(x, y, radius * 0.6, colour),
    path(mass, colour),
    place(
      { x: -radius * 0.15, y: -radius * 0.25 },
      path(leaves(11, radius * 0.55), mix(colour, lighten(light, 0.25), 0.35)),
    ),
  ];
}

/** A tree's crown or a bush, in tiers of sprays that rise from `dark` towards `light`. */
export function canopy(random, [x, y, radius], dark, light) {
  const tier = (count, level) => {
    const turn = random.between(0, 360);
    return times(count, (index) => {
      const reach = radius * (0.72 - level * 0.3) * random.between(0.8, 1.1);
      const spot = polar(x - level * 5, y - level * 10, reach, turn + (index * 360) / count);
      return spray(
        random,
        spot,
        radius * 0.36,
        mix(dark, light, level * 0.32 + random.between(0.05, 0.22)),
        light,
      );
    });
  };
  return [glow(x + 14, y + 26, radius * 1.7, '#050812', 1), [9, 6, 2].map(tier)];
}

/** Layers of ferns that fan out from `clumps` ([x, y, angle]); `layers` are [colour, light, length]. */
export function fernBank(random, clumps, layers) {
  const fan = ([x, y, angle], colour, length) =>
    times(3, (_, share) =>
      frond({
        x: x + random.spread(24),
        y: y + random.spread(16),
        length: length * random.between(0.75, 1.1),
        angle: angle + (share - 0.5) * 70 + random.spread(12),
        bend: random.spread(4),
        colour: darken(colour, random.between(0, 0.3)),
        leaves: 10,
      }),
    );
  return layers.map(([colour, light, length]) =>
    group(
      { filter: shadow(6, 7, 0.7) },
      group(
        { filter: rim(light, 0, 1.6, 0.85) },
        clumps.map((clump) => fan(clump, colour, length)),
      ),
    ),
  );
}

export function grassTuft(random, [x, y], colour, height = 16) {
  const blade = (_, share) =>
    leafShape(
      x + share * 8,
      y,
      height * random.between(0.6, 1.2),
      -125 + share * 70 + random.spread(10),
      9,
    );
  return path(times(5, blade).join(''), colour);
}

export function flower([x, y], colour) {
  const petals = times(5, (index) => leafShape(x, y, 7, index * 72 - 90, 48));
  return [path(petals.join(''), colour), circle(x, y, 1.8, '#ffc23a')];
}

export function toadstool([x, y, scale], colour) {
  const spots = [
    [-10, -27, 3.4],
    [4, -33, 2.8],
    [12, -24, 2.6],
  ];
  return place(
    { x, y, scale },
    glow(0, -18, 52, colour, 0.5),
    path('M-5-20Q-5-6-8 0Q0 4 8 0Q5-6 5-20Z', linear([CREAM, '#b09080'], 1, 0), outline(LEAD, 2)),
    path(
      'M-22-19C-20-46 20-46 22-19Q0-12-22-19Z',
      radial([lighten(colour, 0.4), colour, darken(colour, 0.4)], 0.35, 0.2, 0.9),
      outline(LEAD, 2),
    ),
    spots.map(([spotX, spotY, size]) => ellipse(spotX, spotY, size, size * 0.7, CREAM)),
  );
}

/** The crown of a palm, seen from above. */
export function palm(random, [x, y, radius]) {
  const palmLeaf = (angle, length, colour) => {
    const bend = random.spread(2.2);
    const spine = times(17, (step, share) => polar(x, y, length * share, angle + bend * step));
    const blades = spine.slice(2).flatMap((point, step) => {
      const size = length * 0.27 * Math.sin(0.5 + step * 0.15);
      return [-46, 46].map((turn) => leafShape(...point, size, angle + bend * step * 2 + turn, 15));
    });
    return [
      place({ y: -1.5 }, path(blades.join(''), lighten(colour, 0.35))),
      path(blades.join(''), colour),
      line(`M${spine.join('L')}`, lighten(colour, 0.25), 2),
    ];
  };
  const whorl = (count, length, colour) => {
    const turn = random.between(0, 90);
    const leaves = times(count, (index) =>
      palmLeaf(turn + (index * 360) / count, length * random.between(0.85, 1.1), colour),
    );
    return group({ filter: shadow(6, 12, 0.65) }, leaves);
  };
  return [
    whorl(9, radius, '#12463f'),
    whorl(7, radius * 0.72, '#2a7a4c'),
    times(3, (index) =>
      circle(
        ...polar(x, y, 9, index * 120),
        9,
        radial(['#c88a4a', '#5a3212'], 0.35, 0.3),
        outline(LEAD, 1.5),
      ),
    ),
  ];
}

/** A faceted boulder that rests on (x, y). */
export function boulder(random, [x, y, size], colour) {
  const corners = times(7, (index) => {
    const [across, down] = polar(0, 0, size * random.between(0.82, 1.1), index * 51.4 + 10);
    return [x + across, y + down * 0.7];
  });
  const top = corners.map(([cornerX, cornerY]) => [
    x + (cornerX - x) * 0.66 - size * 0.1,
    y + (cornerY - y) * 0.6 - size * 0.24,
  ]);
  return [
    glow(x + size * 0.2, y + size * 0.4, size * 1.9, LEAD, 1, size),
    path(wornShape(corners, 0.14), linear([colour, darken(colour, 0.6)], 0.7, 1), outline(LEAD, 2)),
    path(polygon(top), linear([lighten(colour, 0.32), colour], 0.7, 1)),
  ];
}
