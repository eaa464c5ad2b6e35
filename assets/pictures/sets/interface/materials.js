// What the interface is made of: enamel, vellum, gilt emblems and tintable light.

import { CREAM, darken, LEAD, lighten } from '../../toolkit/colour.js';
import { bevel, blur, mottle, shadow } from '../../toolkit/filters.js';
import { lattice, vine } from '../../toolkit/gilt.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { notchedShape, starShape } from '../../toolkit/shapes.js';
import { clip, define, group, line, mirrored, outline, path, place } from '../../toolkit/svg.js';

export const WHITE = '#ffffff';
export const MAIN = '#b8283c';
export const SECONDARY = '#27459a';
export const TURQUOISE = '#3fc6d9';
export const GILT = linear([CREAM, '#f3cf74', '#d59a38']);

/**
 * A picture drawn about its centre. `size` and `border` are in units, while `draw` works in points
 * of `scale` units each, which keeps the numbers of small, detailed things whole.
 */
export function sprite(name, size, draw, { scale = 0.5, density = 2.5, ...more } = {}) {
  const centre = { x: size[0] / 2, y: size[1] / 2, scale };
  return { name, size, density, ...more, draw: (random) => place(centre, draw(random)) };
}

/** A notched rectangle about the origin. */
export const plateShape = (width, height, notch) =>
  notchedShape(-width / 2, -height / 2, width, height, notch);

/** The children in all four quarters about the origin. */
export const quartered = (...children) => mirrored(0, children, place({ flipY: true }, children));

/** The shade that the rim of the shape `d` throws on what lies inside it. */
export const innerShade = (d, width, colour = LEAD, opacity = 0.55) =>
  clip(d, line(d, colour, width, { opacity, filter: blur(width * 0.33, 30) }));

/** The shape `d` in `fill`, lifted off the ground. */
export const raised = (d, fill, lift = 5) =>
  path(d, fill, { filter: shadow(lift, lift * 0.9, 0.8) });

export const faintLattice = (d, opacity, colour = '#e6b34f') =>
  path(d, lattice(colour), { opacity });

/** Glossy enamel, lit from below. */
export function enamel(d, colour) {
  const gloss = [
    [WHITE, 0.3, 0],
    [WHITE, 0.05, 0.46],
    [WHITE, 0, 0.47],
  ];
  return [
    raised(d, radial([lighten(colour, 0.26), colour, darken(colour, 0.6)], 0.5, 0.95, 0.95), 4),
    faintLattice(d, 0.1, CREAM),
    path(d, linear(gloss)),
    innerShade(d, 16, LEAD, 0.4),
  ];
}

/** Parchment that browns over `browning` points towards its edge. */
export function vellum(d, browning = 10) {
  const tones = [
    ['#fbf1d6', 1, 0],
    ['#f1dfb4', 1, 0.62],
    ['#d6b47c', 1, 1],
  ];
  return [
    path(d, radial(tones, 0.5, 0.45, 0.78), { filter: mottle(0.025, 0.055) }),
    innerShade(d, browning, '#5a3212', 0.5),
  ];
}

/** The shape `d` in `fill`, with a line of lead of the given width around it. */
export const leaded = (d, fill, width = 3) => [
  path(d, LEAD, outline(LEAD, 2 * width)),
  path(d, fill),
];

/** A soft white halo around the shape `d`, for the game to tint. */
export const halo = (d, reach) => [
  path(d, WHITE, { ...outline(WHITE, reach * 1.5), opacity: 0.9, filter: blur(reach * 0.5, 60) }),
  path(d, WHITE, { ...outline(WHITE, reach * 0.95), filter: blur(reach * 0.1, 60) }),
];

/** A star at the origin, with one vine along the top of a frame and one down its left side. */
export const cornerVines = (scale, metalName = 'gold') =>
  group(
    { filter: bevel(0.6) },
    vine({ x: 12, scale, flipY: true }, metalName),
    vine({ y: 12, scale, rotate: 90 }, metalName),
    place({ x: 2, y: 2, rotate: 45 }, path(starShape(0, 0, 4, 15, 7), metal(metalName))),
  );

/** The children, with a hole in the shape of `d`. */
export function cutOut(d, ...children) {
  const allBut = path(`M-999-999H999V999H-999Z${d}`, undefined, { clipRule: 'evenodd' });
  return group({ clipPath: define('clipPath', {}, allBut) }, children);
}
