// What every part of a portrait is made with. A portrait's origin lies between its eyes; the face
// is about 80 wide, from the crown at -56 to the chin at 60.

import { CREAM, darken, LEAD, lighten, mix } from '../toolkit/colour.js';
import { linear } from '../toolkit/paint.js';
import { flatten } from '../toolkit/polygons.js';
import { polygon } from '../toolkit/shapes.js';
import { clip, line, mirrored, path, place } from '../toolkit/svg.js';

export const STEEL = '#a9bcd8';
export const IVORY = '#f6ead0';
export const LEATHER = '#84502e';

export const shade = (colour, amount) => mix(darken(colour, amount * 0.7), '#5a1450', amount * 0.3);

/** The closed outline whose right half is the open path `half`. */
export function symmetric(half) {
  const [right] = flatten(half, 2);
  return polygon([...right, ...right.map(([x, y]) => [-x, y]).reverse()]);
}

/** The children and their mirror image. */
export const paired = (...children) => mirrored(0, children);

/** A piece of leaded glass, with `painting` on it. */
export function pane(d, colour, ...painting) {
  return [
    path(d, linear([lighten(colour, 0.28), colour, shade(colour, 0.25)], 0.6, 1)),
    clip(
      d,
      painting,
      place({ x: -2.5, y: -2.5 }, line(d, shade(colour, 0.7), 6, { strokeOpacity: 0.2 })),
      place({ x: 1.5, y: 1.8 }, line(d, CREAM, 2, { strokeOpacity: 0.45 })),
    ),
    line(d, LEAD, 2.8),
  ];
}

/** Strands of hair or folds of cloth, painted on glass of `colour`. */
export const strokes = (d, colour) => [
  place({ x: 1.3, y: 0.6 }, line(d, lighten(colour, 0.5), 1.2, { strokeOpacity: 0.5 })),
  line(d, shade(colour, 0.65), 1.3, { strokeOpacity: 0.85 }),
];
