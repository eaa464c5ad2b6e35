// What all battle boards share.
//
// A board is drawn about its centre, 2100 by 900 points. A 16:9 window shows it out to x = ±800 and
// a 4:3 window to ±600, so each of those bands has scenery of its own. Pieces stand within ±450.

import { blur } from '../../toolkit/filters.js';
import { glow, grain, vignette } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { polar, polygon } from '../../toolkit/shapes.js';
import { group, path, place, rect } from '../../toolkit/svg.js';

const [WIDTH, HEIGHT] = [2100, 900];
const DENSITY = 2.25;

/** The whole board and a little beyond, as [x, y, width, height]. */
export const EVERYWHERE = [-1070, -470, 2140, 940];

export const ground = (fill, more) => rect(...EVERYWHERE, fill, more);

/** The board is seen at a slant, so circles on the floor are this much wider than high. */
export const SLANT = 1.5;

export function onOval(radius, angle) {
  const [x, y] = polar(0, 0, radius, angle);
  return [x * SLANT, y];
}

export function ovalShape(radius) {
  const across = radius * SLANT;
  return `M${-across} 0a${across} ${radius} 0 1 1 ${2 * across} 0a${across} ${radius} 0 1 1 ${-2 * across} 0Z`;
}

/** Lays round things on the floor. */
export const onFloor = (...children) => group({ transform: `scale(${SLANT} 1)` }, children);

/** The point (x, y) and its mirror images in the other three quarters. */
export const inQuarters = (x, y) => [
  [-x, -y],
  [x, -y],
  [-x, y],
  [x, y],
];

export const anywhere = (random) => [random.spread(WIDTH / 2), random.spread(HEIGHT / 2)];

/** A random point that lies outside the oval of the given radius. */
export function beyond(random, radius) {
  const [x, y] = anywhere(random);
  return Math.hypot(x / SLANT, y) > radius ? [x, y] : beyond(random, radius);
}

/** The thread of light between the two sides. */
export const midline = (colour) => [
  glow(0, 0, 540, colour, 0.5, 8),
  path('M-520 0L0-1.2L520 0L0 1.2Z', colour, { opacity: 0.75 }),
];

/** Shafts of light that fall from the upper left; each is [x, width]. */
export function lightShafts(shafts, colour, opacity) {
  const shaft = ([x, width]) =>
    path(
      polygon([
        [x, -470],
        [x + width, -470],
        [x + 520 + width * 1.6, 400],
        [x + 520 - width * 0.2, 400],
      ]),
      linear([
        [colour, opacity],
        [colour, 0],
      ]),
    );
  return group({ filter: blur(10, 6) }, shafts.map(shaft));
}

/** The picture of board number `index`, sized in the units of the battle's world. */
export function board(index, draw) {
  const finished = (random) =>
    place(
      { scale: 1 / DENSITY },
      place({ x: WIDTH / 2, y: HEIGHT / 2 }, draw(random)),
      vignette(WIDTH, HEIGHT, '#07040f', 0.5),
      grain(WIDTH, HEIGHT),
    );
  return {
    name: `boards/${index}`,
    size: [933.33, 400],
    density: DENSITY,
    opaque: true,
    draw: finished,
  };
}
