// Made things that stand on more than one board. Each stands on its point (x, y).

import { CREAM, darken, LAMPLIGHT, LEAD, lighten } from '../../toolkit/colour.js';
import { lantern } from '../../toolkit/lantern.js';
import { glow } from '../../toolkit/light.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { polygon } from '../../toolkit/shapes.js';
import { ellipse, line, outline, path, place, rect, times } from '../../toolkit/svg.js';
import { shadeOf, slabRows, stone } from './paving.js';
import { onOval, ovalShape } from './stage.js';

export const INKED = outline(LEAD, 2.2);
const FLAME =
  'M0 0C-20 0-19-17-12-26C-11-21-8-20-7-21C-10-33-3-42 3-50C2-38 11-35 11-24Q14-26 14-31C22-17 18 0 0 0';
const RUNES = [
  'M-8 0Q0-9 8 0Q0 9-8 0ZM0 0h.5',
  'M-6 8L0-8L6 8ZM0 3v.5',
  'M0-9L6 0L0 9L-6 0Z',
  'M0-9Q1-1 7 0Q1 1 0 9Q-1 1-7 0Q-1-1 0-9Z',
  'M-6-8H6L-6 8H6Z',
  'M-6 8V-1a6 7 0 0 1 12 0V8M0 0V8',
  'M-6-4q3-5 6 0t6 0M-6 4q3-5 6 0t6 0',
];

export const footShadow = (radius, y = 4) =>
  glow(radius * 0.15, y, radius * 1.9, '#08040f', 1, radius * 0.9);

/** Shades a rounded thing that is lit from the left. */
export const roundShading = (colour) =>
  linear([colour, [lighten(colour, 0.22), 1, 0.25], [colour, 1, 0.55], darken(colour, 0.6)], 1, 0);

/** An upright cylinder on the origin. */
export const drum = (radius, height, colour, top = lighten(colour, 0.2)) => [
  path(
    `M${-radius} ${-height}V0a${radius} ${radius / 2} 0 0 0 ${2 * radius} 0V${-height}Z`,
    roundShading(darken(colour, 0.15)),
    INKED,
  ),
  ellipse(0, -height, radius, radius / 2, linear([top, darken(top, 0.25)], 0.6, 1), INKED),
];

export const lampPost = ([x, y], colour) =>
  place(
    { x, y },
    glow(0, -16, 240, '#ff9a3a', 0.45, 175),
    footShadow(32),
    drum(32, 9, colour, '#c89a78'),
    lantern(0, -42, 70),
  );

export const flame = (placement, colour = '#f0602a') =>
  place(
    placement,
    glow(0, -20, 70, colour, 0.8),
    [1, 0.72, 0.42].map((scale, layer) =>
      place({ scale }, path(FLAME, lighten(layer ? LAMPLIGHT : colour, (layer * layer) / 4.6))),
    ),
  );

export const brazier = ([x, y], metalName) =>
  place(
    { x, y },
    glow(0, -20, 250, '#ff8a2a', 0.5, 180),
    footShadow(26),
    path('M-22 4Q-6-4-6-22H6Q6-4 22 4Q0 12-22 4Z', metal(metalName), INKED),
    path('M-36-40Q-32-14 0-14T36-40Z', metal(metalName), INKED),
    ellipse(
      0,
      -40,
      36,
      12,
      radial(['#ffd070', '#c8301e', '#3a1020']),
      outline(metal(metalName), 4),
    ),
    flame({ y: -36, scale: 1.15 }),
  );

export const candle = ([x, y], height) =>
  place(
    { x, y },
    glow(0, -height, 80, LAMPLIGHT, 0.35),
    drum(6, height, '#e0cfa8', CREAM),
    flame({ y: -height - 1, scale: 0.34 }, '#ff9a3a'),
  );

export function barrel([x, y, scale = 1], lid = '#a06a3c') {
  const hoop = (level) => line(`M-33 ${level}q33 26 66 0`, '#8391ab', 4.5);
  return place(
    { x, y, scale },
    footShadow(34),
    path('M-29-62Q-41-30-29 0a29 14 0 0 0 58 0Q41-30 29-62Z', roundShading('#84502c'), INKED),
    line('M-17-52Q-24-20-17 11M0-48V14M17-52Q24-20 17 11', '#3a1c18', 1.4),
    [-48, -15].map(hoop),
    ellipse(0, -62, 29, 14, linear([lighten(lid, 0.15), darken(lid, 0.2)]), INKED),
    ellipse(0, -62, 23, 10, 'none', outline(darken(lid, 0.45), 1.4)),
  );
}

export const crate = ([x, y, scale = 1], lid = '#b07c48') =>
  place(
    { x, y, scale },
    footShadow(40, -2),
    rect(-34, -50, 68, 50, linear(['#6a4026', '#40241e']), INKED),
    line('M-29-45H29V-5H-29ZM-29-5L29-45', LEAD, 9),
    line('M-29-45H29V-5H-29ZM-29-5L29-45', '#96623a', 6),
    rect(-34, -82, 68, 32, linear([lighten(lid, 0.12), darken(lid, 0.15)], 0.5, 1), INKED),
    line('M-34-71H34M-34-60H34', darken(lid, 0.45), 1.3),
  );

/** Grained, nailed planks that fill a box in rows. */
export function planks(random, box, rows, colours, lengths = [200, 380]) {
  const plank = (corners) => {
    const [[left, top], , [right, bottom]] = corners;
    const colour = shadeOf(random, colours);
    const streak = () => {
      const [from, y] = [random.between(left, right), random.between(top + 4, bottom - 4)];
      const run = (random.between(left, right) - from) / 2;
      return `M${from} ${y}q${run / 2} ${random.spread(3)} ${run} 0t${run} 0`;
    };
    const nails = [left + 8, right - 8].flatMap((x) =>
      [top + 7, bottom - 7].map((y) => `M${x} ${y}h.1`),
    );
    return [
      stone(polygon(corners), colour),
      line(times(6, streak).join(''), darken(colour, 0.45), 1, { strokeOpacity: 0.6 }),
      line(nails.join(''), darken(colour, 0.65), 3.4),
    ];
  };
  return [rect(...box, '#160d1c'), slabRows(random, box, rows, lengths).map(plank)];
}

export const rune = (random, placement, colour) =>
  place(placement, line(random.pick(RUNES), colour, 2));

/** Runes between two lines, around the floor's oval of the given radius. */
export function runeCircle(random, radius, colour) {
  const inscribed = (index) => {
    const [x, y] = onOval(radius, index * 7.5);
    const [nextX, nextY] = onOval(radius, index * 7.5 + 1);
    return rune(
      random,
      { x, y, rotate: (Math.atan2(nextY - y, nextX - x) * 180) / Math.PI },
      colour,
    );
  };
  return [line(ovalShape(radius - 18) + ovalShape(radius + 18), colour, 2.2), times(48, inscribed)];
}
