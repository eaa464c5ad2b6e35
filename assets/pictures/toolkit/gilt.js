// Metalwork and enamel: the ornaments that frames, panels and the logo share.

import { darken, LEAD, lighten, METALS } from './colour.js';
import { bevel, shadow } from './filters.js';
import { spark } from './light.js';
import { linear, metal, pattern, radial } from './paint.js';
import { circle, ellipse, group, join, line, mirrored, outline, path, place } from './svg.js';

const LEAF = 'M0 0C.2-.3.62-.3 1 0C.62.26.25.28 0 0Z';
const LEAF_LIT_HALF = 'M0 0C.2-.3.62-.3 1 0Q.5-.04 0 0';
const VINE_STEM = 'M0 0C20-2 34-8 46-18C58-28 48-42 38-36C31-31 37-23 42-27M24-5C44-2 62 2 82-6';
const VINE_LEAVES = [
  [16, -3, 19, -70],
  [56, 0, 18, -48],
  [62, 0, 17, 30],
  [80, -5, 21, -22],
  [34, -3, 16, 38],
];

/** A band of bevelled metal along the path `d`, set in lead. */
export function trim(d, width, metalName = 'gold') {
  return join(
    line(d, LEAD, width + Math.min(3, width)),
    group({ filter: bevel(Math.min(1, width / 5.5)) }, line(d, metal(metalName), width)),
  );
}

/** A round stone in a metal setting. */
export function gem(x, y, radius, colour, metalName = 'gold') {
  const stone = radial([lighten(colour, 0.6), colour, darken(colour, 0.6)], 0.4, 0.3, 0.75);
  return join(
    circle(x, y, radius * 1.35, metal(metalName), outline(LEAD, radius * 0.2)),
    circle(x, y, radius, stone, outline(LEAD, radius * 0.12)),
    ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.3, radius * 0.18, '#ffffff', {
      fillOpacity: 0.85,
    }),
  );
}

/** A leaf that grows from (x, y) towards `angle`, with one half lighter by `sheen`. */
export function leaf(x, y, length, angle, colour, sheen = 0.14) {
  return place(
    { x, y, scale: length, rotate: angle },
    path(LEAF, colour),
    sheen > 0 && path(LEAF_LIT_HALF, lighten(colour, sheen)),
  );
}

/** A metal sprig, 100 long, growing to the right. `placement` is as for `place`. */
export function vine(placement, metalName = 'gold') {
  return place(
    placement,
    line(VINE_STEM, metal(metalName), 3),
    VINE_LEAVES.map((shoot) => leaf(...shoot, METALS[metalName][1], 0.42)),
  );
}

/** A fill of fine diamonds, for laying faintly over enamel. */
export function lattice(colour, tile = 26) {
  const diamond = [line('M0 13L13 0L26 13L13 26Z', colour, 0.9), spark(13, 13, 5, colour)];
  return pattern(tile, tile, place({ scale: tile / 26 }, diamond));
}

/** A gently arched banner with forked tails, centred on (x, y). */
export function ribbon(x, y, width, height, colour, metalName = 'gold') {
  const half = (width / 2) * (40 / height);
  const band = `M${-half} -17Q0 -27 ${half} -17V22Q0 12 ${-half} 22Z`;
  const tail = path(
    `M${half - 14} -8H${half + 18}l-10 19l10 20H${half - 14}Z`,
    darken(colour, 0.45),
    outline(LEAD, 2),
  );
  const cloth = linear([darken(colour, 0.55), darken(colour, 0.1), darken(colour, 0.55)], 1, 0);
  return place(
    { x, y, scale: height / 40 },
    group({ filter: shadow(3, 3) }, mirrored(0, tail), path(band, cloth)),
    trim(band, 2.6, metalName),
  );
}
