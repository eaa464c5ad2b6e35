// The small things that stand about in yards and by roadsides.

import { CREAM, CRIMSON, darken, GOLD, VELLUM } from '../../../toolkit/colour.js';
import { glow, motes } from '../../../toolkit/light.js';
import { between } from '../../../toolkit/polygons.js';
import { polar } from '../../../toolkit/shapes.js';
import { mirrored, place, times } from '../../../toolkit/svg.js';
import { flame } from '../../boards/props.js';
import { arch, block, IRON, oval, PLANK, STONE, TIMBER } from './brush.js';
import { eaves, MAGELIGHT } from './monuments.js';

const FESTIVE = ['#dc2c3c', '#f5b93a', '#2cb8a8', '#f6f0e4', '#3f5cd4'];

const basin = (brush, radius, height, inside) => [
  brush.rounded(
    `M${-radius} ${-height}V0a${radius} ${radius * 0.45} 0 0 0 ${2 * radius} 0V${-height}Z`,
    STONE,
    'masonry',
  ),
  brush.face(oval(0, -height, radius, radius * 0.45), '#c0bcd8'),
  brush.face(oval(0, -height, radius * 0.8, radius * 0.33), inside),
];

export const lampPost = (brush) => [
  brush.beam('M0 0V-50q0-9 8-9t7 7', IRON, 2.4),
  brush.face('M-5 0l2-8h6l2 8Z', STONE),
  brush.lantern(15, -52),
];

export const signpost = (brush) => [
  brush.beam('M0 0V-46', TIMBER, 3.4),
  brush.face('M-6-44H13l6 4l-6 4H-6ZM6-34H-13l-6 4l6 4H6ZM-5-24l17 2l5 5l-6 3l-17-2Z', '#d09a58'),
  brush.stroke('M-2-40H11M-11-30H2M-1-20l10 1.4', TIMBER, 0.9),
];

export const noticeboard = (brush) => [
  brush.beam('M-17 0v-40M17 0v-40', TIMBER, 3),
  brush.face(block(0, -11, 38, 27), PLANK, 'boards'),
  brush.patch('M-15-34l9-1l1 14l-9 1ZM-3-33h8v16h-8ZM8-35l8 1l-1 12l-8-1Z', VELLUM),
  brush.stroke('M-13-30h5m-5 3h5M-1-28h4m-4 3h4m-4 3h4M10-30h4', TIMBER, 0.7),
  brush.face('M-23-38l5-10h36l5 10Z', '#b8483c', 'tiles'),
];

export const well = (brush) => [
  place({ y: -10 }, basin(brush, 23, 11, '#1f4a86')),
  brush.beam('M-19-20v-26M19-20v-26M-19-39H19', TIMBER, 2.6),
  brush.face('M-.5-39h1v7h4l-1 7h-7l-1-7h4Z', PLANK),
  brush.face('M-27-44l7-18h40l7 18Z', '#3f5ca4', 'tiles'),
];

export const fountain = (brush) => [
  place({ y: -21 }, basin(brush, 47, 9, '#3cc0e0')),
  brush.rounded('M-7-28q4-10 3-24h8q-1 14 3 24ZM-19-55H19Q0-40-19-55Z', '#c0bcd8'),
  glow(0, -48, 50, MAGELIGHT, 0.45),
  mirrored(0, brush.stroke('M0-56Q4-86 15-58M16-55q9 2 11 24M8-52q4 6 4 27', '#d8ffff', 1.5, 0.85)),
];

export const crystal = (brush) => [
  place({ y: -6 }, basin(brush, 15, 7, '#ac5cea')),
  glow(0, -38, 48, '#c87cff', 0.8),
  brush.face('M0-60L10-40L0-18L-10-40Z', '#ac5cea'),
  brush.patch('M0-60L-2-38L0-18L-10-40Z', '#f8d8ff', 0.8),
];

export const furnace = (brush) => [
  glow(0, -30, 130, '#ff7a2a', 0.55),
  place({ y: -18 }, basin(brush, 41, 16, '#ff8f26')),
  glow(0, -34, 32, '#fff0a0', 1, 12),
  [-16, 15, 0].map((x) => flame({ x, y: -31, scale: x ? 0.55 : 0.95 })),
];

export const bell = (brush) => [
  brush.face(block(0, 0, 70, 9), STONE, 'masonry'),
  brush.beam('M-23-9v-54M23-9v-54M-23-56H23', '#c8383c', 4.5),
  brush.rounded('M-15-22Q-10-28-10-42a10 12 0 0 1 20 0Q10-28 15-22Q0-18-15-22Z', GOLD),
  eaves(brush, -64, 23),
];

export const gravestone = (brush) =>
  place(
    { rotate: brush.random.spread(9) },
    brush.random.chance(0.35)
      ? brush.face('M-3 0v-18h-7v-6h7v-8h6v8h7v6h-7V0Z', STONE)
      : [brush.face(arch(0, 0, 18, 26), STONE), brush.stroke('M-4-17h8m-8 4h8m-7 4h6', IRON, 1)],
  );

export const graves = (brush) =>
  times(5, (index) => place({ x: index * 16 - 32, y: index % 2 ? -28 : 0 }, gravestone(brush)));

export function barrels(brush) {
  const barrel = [
    brush.rounded('M-10-24Q-15-12-10-2a10 4 0 0 0 20 0Q15-12 10-24Z', '#96623a', 'boards'),
    brush.stroke('M-12-18q12 7 24 0M-12-8q12 7 24 0', IRON, 1.6),
    brush.face(oval(0, -24, 10, 4), '#c08c54'),
  ];
  return [place({ y: -16 }, barrel), mirrored(0, place({ x: 14, y: -2 }, barrel))];
}

export function crates(brush) {
  const crate = [
    brush.face(block(0, 0, 27, 20), PLANK, 'boards'),
    brush.stroke('M-12-2V-18H12V-2ZL12-18', '#d09a58', 2),
    brush.face(block(0, -20, 27, 9), '#d09a58', 'boards'),
  ];
  return [mirrored(0, place({ x: 15 }, crate)), place({ x: -3, y: -23 }, crate)];
}

export function campfire(brush) {
  const stone = (index) => {
    const [x, y] = polar(0, 0, 28, index * 30);
    return brush.face(oval(x, y * 0.45 - 16, 6.5, 4.6), STONE);
  };
  return [
    glow(0, -20, 150, '#ff8a2a', 0.6, 110),
    brush.patch(oval(0, -16, 27, 12), darken(CRIMSON, 0.5)),
    times(12, stone),
    brush.beam('M-17-11L12-22M17-11L-12-22', TIMBER, 5),
    flame({ y: -13, scale: 1.05 }),
    motes(brush.random, 10, [-20, -100, 40, 50], '#ffb347', 0.5),
  ];
}

/** A sagging cord between two points, hung with pennants and, if `lit`, with lanterns. */
export function garland(brush, from, to, { sag = 18, lit = true } = {}) {
  const count = Math.round(Math.abs(to[0] - from[0]) / 13);
  const points = times(count, (_, share) => {
    const [x, y] = between(from, to, share);
    return [x, y + sag * 4 * share * (1 - share)];
  });
  const hang = ([x, y], index) =>
    lit && index % 4 === 1
      ? brush.lantern(x, y, 0.6)
      : brush.patch(`M${x - 4.5} ${y}h9l-4.5 11Z`, FESTIVE[index % FESTIVE.length]);
  return [brush.stroke(`M${points.join('L')}`, CREAM, 0.7), points.slice(1, -1).map(hang)];
}

/** A rail fence, `length` long, that runs to the right. */
export function fence(brush, length) {
  const posts = times(Math.floor(length / 18) + 1, (post) => `M${post * 18} 0v-17`);
  return brush.beam(`M0-6h${length}M0-13h${length}${posts.join('')}`, PLANK, 2.2);
}
