// Where people live and work.

import { CREAM, CRIMSON, darken, GOLD, LEAD } from '../../../toolkit/colour.js';
import { glow } from '../../../toolkit/light.js';
import { mirrored, place, times } from '../../../toolkit/svg.js';
import { flame } from '../../boards/props.js';
import { arch, block, IRON, oval, PLANK, PLASTER, STONE, TIMBER } from './brush.js';

const ROOFS = ['#b8483c', '#3f5ca4', '#c8743a', '#2f7f80', '#8a3f6a'];
const FLOOR = 28;
const BAY = 22;

export const smoke = (x, y, colour = CREAM) =>
  times(5, (puff) => glow(x + puff * puff * 1.5, y - 7 - puff * 10, 9 + puff * 4, colour, 0.2));

/** Timber framing and windows for a wall of whole bays and floors, with a door in the middle. */
function framing(brush, bays, floors) {
  const left = (-bays * BAY) / 2;
  const posts = times(bays + 1, (bay) => `M${left + bay * BAY} 0v${-floors * FLOOR}`);
  const rails = times(floors, (floor) => `M${left} ${-(floor + 1) * FLOOR}h${bays * BAY}`);
  const panel = (bay, floor) => {
    const [x, y] = [left + (bay + 0.5) * BAY, -floor * FLOOR];
    if (floor === 0 && bay === Math.floor(bays / 2)) {
      return brush.face(arch(x, 0, 14, 22), PLANK, 'boards');
    }
    if ((bay + floor) % 3 !== 1) return brush.window(x, y - 15);
    return brush.stroke(`M${x - 11} ${y}l22-28M${x + 11} ${y}l-22-28`, TIMBER, 1.8);
  };
  return [
    brush.face(block(0, 0, bays * BAY, 6), STONE, 'masonry'),
    brush.stroke(posts.join('') + rails.join(''), TIMBER, 2.4),
    times(floors, (floor) => times(bays, (bay) => panel(bay, floor))),
  ];
}

/** A house with its gable to the front. */
export function gabledHouse(brush, { bays = 3, floors = 1, roof = brush.random.pick(ROOFS) } = {}) {
  const [half, eaves] = [(bays * BAY) / 2, -floors * FLOOR];
  const top = eaves - half * 1.05;
  const slope = (side) => `M0 ${top}L${side * (half + 7)} ${eaves + 4}v-19L0 ${top - 20}Z`;
  return [
    brush.face(`M${-half} 0V${eaves}L0 ${top}L${half} ${eaves}V0Z`, PLASTER),
    framing(brush, bays, floors),
    brush.window(0, eaves - half * 0.36),
    brush.face(slope(-1), roof, 'tiles'),
    brush.face(slope(1), darken(roof, 0.3), 'tiles'),
    brush.beam(`M${-half - 7} ${eaves + 4}L0 ${top}L${half + 7} ${eaves + 4}`, PLANK, 2.4),
  ];
}

/** A house with its long side to the front. */
export function longHouse(brush, { bays = 4, floors = 1, roof = brush.random.pick(ROOFS) } = {}) {
  const [half, eaves] = [(bays * BAY) / 2, -floors * FLOOR];
  const ridge = eaves - 38;
  return [
    brush.face(block(0, 0, 2 * half, -eaves), PLASTER),
    framing(brush, bays, floors),
    brush.patch(block(0, eaves + 7, 2 * half, 7), LEAD, 0.35),
    brush.face(
      `M${-half - 7} ${eaves + 2}q10-16 14-40Q0 ${ridge + 4} ${half - 7} ${ridge}q4 24 14 40Z`,
      roof,
      'tiles',
    ),
    brush.face(block(half - 22, ridge + 14, 11, 24), STONE, 'masonry'),
    brush.face(block(half - 22, ridge - 8, 14, 4), STONE),
    brush.lamplight !== null && smoke(half - 22, ridge - 10),
  ];
}

/** Any house of a street. */
export function townHouse(brush) {
  const { random } = brush;
  const build = random.pick([gabledHouse, gabledHouse, longHouse]);
  return build(brush, { bays: random.pick([3, 3, 4]), floors: random.pick([1, 2]) });
}

export function inn(brush) {
  const roof = '#b8483c';
  const sign = [
    brush.beam('M0 0H34M0 12L14 0', IRON, 1.6),
    brush.face('M11 4h22v15q0 8-11 12q-11-4-11-12Z', '#27459a'),
    brush.stroke('M16 9l12 14M28 9L19 20', GOLD, 1.6),
    brush.patch(oval(18, 21, 3.6, 3.6), GOLD),
  ];
  return [
    longHouse(brush, { bays: 12, floors: 2, roof }),
    mirrored(
      0,
      place({ x: 76, y: -58, scale: 0.55 }, gabledHouse(brush, { bays: 2, floors: 0, roof })),
      place({ x: 128, y: 4 }, gabledHouse(brush, { bays: 3, floors: 2, roof })),
    ),
    place({ y: 6 }, gabledHouse(brush, { bays: 4, floors: 3, roof })),
    brush.shine(0, -8, 70),
    brush.opening(arch(0, 6, 40, 36)),
    mirrored(0, brush.lantern(30, -28)),
    place({ x: 161, y: -46 }, sign),
  ];
}

export const tollhouse = (brush) => [
  place({ x: -6 }, gabledHouse(brush, { roof: '#2f7f80' })),
  brush.beam('M38 0v-20', TIMBER, 5),
  brush.beam('M34-10L62-84', CREAM, 4),
  brush.stroke('M38-21l3-8M46-42l3-8M54-63l3-8M61-81l1-3', CRIMSON, 4),
];

/** A thatched hut on stilts. */
export const hut = (brush) => [
  brush.beam('M-28 0v-26M-10 2v-26M10 2v-26M28 0v-26M-28-4l18-18M28-4l-18-18', TIMBER, 2.6),
  brush.rounded(block(0, -26, 52, 30), PLANK, 'boards'),
  brush.opening(arch(0, -26, 12, 20)),
  mirrored(0, brush.window(16, -39, 0.7)),
  brush.face(block(0, -22, 72, 5), PLANK, 'boards'),
  brush.rounded('M-38-50Q-14-66 0-90Q14-66 38-50Q0-42-38-50Z', '#b89a4c', 'thatch'),
  brush.rounded('M-21-66Q-8-76 0-92Q8-76 21-66Q0-60-21-66Z', '#c8aa58', 'thatch'),
  brush.beam('M-5-98L2-88M5-98L-2-88M-5 5v-27M5 5v-27M-5-2H5M-5-9H5M-5-16H5', PLANK, 1.3),
  brush.lantern(35, -50, 0.75),
];

function wheel(brush, x, radius) {
  const spokes = times(4, (turn) =>
    place({ rotate: turn * 45 }, brush.stroke(`M${-radius} 0H${radius}`, GOLD, 1.4)),
  );
  return place(
    { x, y: -radius },
    spokes,
    brush.beam(oval(0, 0, radius, radius), '#d8562c', 2.4),
    brush.face(oval(0, 0, 2.5, 2.5), GOLD),
  );
}

export function wagon(brush, { body = brush.random.pick(['#c02c48', '#2f6cc4', '#1fa08a']) } = {}) {
  const diamonds = times(8, (index) => `M${index * 9 - 35} -25l3.5-4l3.5 4l-3.5 4Z`).join('');
  return [
    brush.beam('M36-18L52-4M-22-68v-10', TIMBER, 2.6),
    brush.face('M-37-17L-41-56H41L37-17Z', body, 'boards'),
    brush.stroke('M-37-32H37M-36-19H36M-38-54l3 35M38-54l-3 35', GOLD, 1.4),
    brush.patch(diamonds, CREAM),
    [-20, 0, 20].map((x) => brush.window(x, -42)),
    brush.face(
      `M-46-54Q-46-72-30-73H30Q46-72 46-54${'a5.75 4 0 0 1-11.5 0'.repeat(8)}Z`,
      '#e8b04a',
    ),
    brush.stroke('M-26-72q-4 8-3 18M-9-72l-1 18M9-72l1 18M26-72q4 8 3 18', body, 4),
    wheel(brush, -22, 13),
    wheel(brush, 24, 11),
    brush.lantern(46, -53, 0.75),
  ];
}

export const tent = (brush, { cloth = '#8a3fa4' } = {}) => [
  brush.rounded('M-38 0L-31-30Q-10-40 0-60Q10-40 31-30L38 0Q0 6-38 0Z', cloth),
  brush.patch('M0-60Q-6-40-19-30L-23 2h9L-11-30ZM0-60Q6-40 19-30L23 2h-9L11-30Z', PLASTER, 0.85),
  brush.stroke(`M-31-30${'q3.9 6 7.75 0'.repeat(8)}`, GOLD, 1.6),
  brush.shine(0, -8, 34),
  brush.opening('M-10 3Q-2-8 0-24Q2-8 10 3Z'),
  brush.face('M0-58v-11l14 3l-13 4v4Z', CRIMSON),
];

export function stall(brush, { cloth = brush.random.pick([CRIMSON, '#2f6cc4', '#1f9080']) } = {}) {
  const wares = ['#f07e2c', '#8cd62c', '#dc2c3c', '#ac5cea', '#ffe04a'].map((colour, index) => {
    const x = index * 11.5 - 23;
    const heap = oval(x - 2.5, -21, 3, 3) + oval(x + 2.5, -21, 3, 3) + oval(x, -25, 3, 3);
    return brush.face(heap, colour);
  });
  const stripe = (index) =>
    brush.patch(
      `M${index * 8 - 28} -63h8L${index * 10.3 - 25.7} -42a5.15 5 0 0 1-10.3 0Z`,
      index % 2 ? CREAM : cloth,
    );
  return [
    brush.patch(block(0, -10, 60, 36), darken(TIMBER, 0.4)),
    brush.shine(0, -28, 46, 0.9),
    brush.beam('M-30 0v-44M30 0v-44', PLANK, 2.6),
    wares,
    brush.face(block(0, 0, 62, 18), PLANK, 'boards'),
    brush.face('M-18-18h36v9l-18 6l-18-6Z', cloth),
    brush.face(`M-28-63H28L36-42${'a5.15 5 0 0 1-10.3 0'.repeat(7)}Z`, cloth),
    times(7, stripe),
    brush.patch('M-28-63H28L31-55H-31Z', LEAD, 0.16),
  ];
}

export const anvil = (brush) => [
  brush.rounded(block(0, 0, 15, 8), PLANK, 'boards'),
  brush.face('M-7-8l3-4Q-12-13-16-19H11v4Q4-14 4-12l3 4Z', '#9aa8cc'),
];

export const smithy = (brush) => [
  brush.patch(block(0, -4, 66, 36), darken(TIMBER, 0.5)),
  brush.face(block(17, 0, 34, 40), STONE, 'masonry'),
  brush.opening(arch(17, -6, 19, 21), '#f0602a'),
  flame({ x: 17, y: -6, scale: 0.36 }),
  brush.beam('M-33 0v-38', PLANK, 3),
  brush.stroke('M-24-32v10m-3 0h6M-14-32v12M-8-32l-2 12', '#b4c2d6', 1.6),
  brush.face('M-38-35L-31-58H31L38-35Z', '#4a5a94', 'tiles'),
  brush.face(block(17, -46, 14, 20), STONE, 'masonry'),
  smoke(17, -64),
  place({ x: -15, y: 1 }, anvil(brush)),
];

export function ship(brush, { sail = CREAM } = {}) {
  const mast = (x, height, half) => {
    const canvas = (top, reach, drop) =>
      brush.rounded(
        `M${x - reach} ${top}h${2 * reach}q9 ${drop / 2} 2 ${drop}` +
          `q${-reach} -9 ${-2 * reach - 2} 0q8 ${-drop / 2} 0 ${-drop}Z`,
        sail,
      );
    return [
      brush.stroke(`M${x - 30} -24L${x} ${-height}L${x + 30} -22`, TIMBER, 0.6),
      brush.beam(`M${x} -18V${-height}`, TIMBER, 2.2),
      canvas(-height * 0.62, half, height * 0.36),
      canvas(-height * 0.9, half * 0.7, height * 0.25),
      brush.face(`M${x} ${-height}v-7l18 3Z`, CRIMSON),
    ];
  };
  return [
    brush.face('M38-104L92-40L56-38Q54-70 38-104Z', sail),
    mast(-38, 96, 15),
    mast(36, 112, 19),
    mast(-2, 138, 24),
    brush.beam('M60-26L96-40', TIMBER, 2),
    brush.face('M-72-40H-44v12H-34v7Q10-16 46-24l22-7Q62-8 46 0H-56Q-68-14-72-40Z', '#84502c'),
    brush.stroke('M-66-20Q0-6 60-18', GOLD, 1.5),
    brush.stroke('M-62-11Q0 0 54-9', TIMBER, 1.2),
    [-63, -53].map((x) => brush.window(x, -30, 0.55)),
    brush.lantern(-76, -54, 0.7),
  ];
}

export const rowingBoat = (brush) => [
  brush.face(oval(0, -11, 29, 5), TIMBER),
  brush.face('M-33-16Q0 0 33-16Q28 2 0 2T-33-16Z', PLANK),
  brush.beam('M24-10l3-26h6', TIMBER, 1.4),
  brush.lantern(33, -36, 0.65),
];
