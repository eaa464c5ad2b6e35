// Hair and beards. A style has `back` (behind the neck), `locks` (over the shoulders) and `front`.

import { GOLD } from '../toolkit/colour.js';
import { circleShape, polar } from '../toolkit/shapes.js';
import { clip, path, place, times } from '../toolkit/svg.js';
import { FACES } from './faces.js';
import { paired, pane, shade, strokes, symmetric } from './pieces.js';

const tress = (d, strands) => (colour) => pane(d, colour, strokes(strands, colour));
const twoOf = (draw) => (colour) => paired(draw(colour));

const parted = twoOf(
  tress('M0-65C32-68 52-44 45 6Q40-4 37-16Q12-24 0-46Z', 'M4-56Q18-34 42-22M12-61Q34-50 43-30'),
);
const swept = tress(
  'M-41 8C-54-30-42-66-6-67C30-74 54-40 42 8L36-8Q36-26 24-38Q4-18-32-22Q-38-10-41 8Z',
  'M22-46Q0-28-38-30M18-55Q-6-42-38-42M10-62Q-10-54-28-54M28-52Q42-36 41-14',
);
const combedBack = tress(
  symmetric('M0-66C34-68 50-42 41 4L36-8Q36-28 26-37Q10-38 0-31'),
  'M0-34V-64M11-39Q16-52 12-64M-11-39Q-16-52-12-64M27-39Q32-48 27-58M-27-39Q-32-48-27-58',
);
const curtain = tress(
  symmetric('M0-62C40-66 56-36 55 6C54 40 68 70 58 100H0'),
  'M46 10Q44 50 56 86M-46 10Q-44 50-56 86',
);

function plait(colour, { x, y, links, drift = 0 }) {
  const link = (index) =>
    place(
      { x: x + index * drift, y: y + index * 12, flip: index % 2 === 1 },
      pane('M-8-8Q2-12 9-4Q10 6-3 11Q-11 2-8-8Z', colour),
    );
  const end = { x: x + links * drift, y: y + links * 12 - 3 };
  return [
    place(end, pane('M-4 0Q-9 12 0 22Q9 12 4 0Z', colour)),
    times(links, (index) => link(links - 1 - index)),
    place(end, pane('M-6-2h12v6h-12z', GOLD)),
  ];
}

function curls(colour, { radius, from, to, count, size }) {
  const curl = (_, along) => {
    const [x, y] = polar(0, -12, radius, from + (to - from) * along);
    return pane(
      circleShape(x, y, size),
      colour,
      strokes(`M${x - 4} ${y + 2}a4.5 4.5 0 1 1 6 3`, colour),
    );
  };
  return paired(times(count, curl));
}

const knot = (y, radius) => (colour) => [
  tress(
    circleShape(0, y, radius),
    `M-8 ${y + 9}Q-10 ${y - 8} 0 ${y - 14}M6 ${y + 9}Q12 ${y - 4} 4 ${y - 12}`,
  )(colour),
  pane('M-12-71h24v8h-24z', GOLD),
];

export const HAIR = {
  bald: {},
  short: {
    front: tress(
      'M-40 6C-50-26-46-50-28-60L-30-68L-14-65L-6-74L4-67L20-71L22-63C46-56 50-26 40 6L35-10' +
        'L33-28L22-35L16-28L6-37L-4-28L-12-37L-24-29L-32-30L-35-10Z',
      'M16-34Q16-50 6-60M-4-34Q-2-50-10-60M-24-35Q-22-48-26-54M32-36Q32-48 24-56',
    ),
  },
  swept: { front: swept },
  slicked: { front: combedBack },
  long: {
    back: curtain,
    locks: twoOf(
      tress(
        'M40-14C58 10 46 40 58 66Q68 92 50 118Q50 100 42 88C28 62 42 30 40-14Z',
        'M46 20Q42 56 52 80Q57 94 54 104',
      ),
    ),
    front: parted,
  },
  bob: {
    back: tress(
      symmetric('M0-62C44-66 58-30 57 10Q58 44 34 54H0'),
      'M48 0Q52 30 38 48M-48 0Q-52 30-38 48',
    ),
    front: swept,
  },
  braids: {
    locks: (colour) => paired(plait(colour, { x: 41, y: 22, links: 6, drift: 1.2 })),
    front: parted,
  },
  bun: { back: knot(-74, 19), front: parted },
  topknot: { back: knot(-78, 13), front: combedBack },
  ponytail: {
    back: tress(
      'M8-62C30-92 74-72 68-22C64 14 80 40 62 78Q60 56 48 44C36 20 50-20 30-40Z',
      'M30-68Q62-62 57-16Q54 26 64 54',
    ),
    front: swept,
  },
  curly: {
    back: (colour) => curls(colour, { radius: 50, from: 50, to: -80, count: 7, size: 16 }),
    front: (colour) => curls(colour, { radius: 39, from: -14, to: -79, count: 4, size: 11.5 }),
  },
  wild: {
    back: tress(
      symmetric(
        'M0-82L12-68L34-80L36-62L62-62L54-42L74-28L58-16L74 10L57 12L68 44L50 40L54 74L30 60H0',
      ),
      'M44-40L58-30M48-6L62 4M46 22L58 36M-44-40L-58-30M-48-6L-62 4M-46 22L-58 36',
    ),
    front: tress(
      symmetric('M0-66C34-68 52-40 44 10L35-20L30-14L24-34L14-24L9-40L0-27'),
      'M14-32Q18-50 12-62M-14-32Q-18-50-12-62M31-24Q36-42 28-56M-31-24Q-36-42-28-56',
    ),
  },
  mohawk: {
    front: tress(
      symmetric('M0-96L7-78L15-86L14-66L20-68L12-40L0-31'),
      'M0-36V-80M7-42L10-70M-7-42L-10-70',
    ),
  },
};

const moustache = twoOf(
  tress('M0 26Q10 22 18 29Q24 36 32 32Q26 44 14 38Q4 36 0 31Z', 'M5 28Q14 30 20 37'),
);
const jawBeard = (tip, strands) => (colour) =>
  pane(
    symmetric(`M0 31Q10 30 18 28Q32 24 36 4H42${tip}`),
    colour,
    paired(strokes(strands, colour)),
  );
const fullBeard = jawBeard(
  'Q50 28 46 44L50 54L38 58L38 72L24 72L18 86L8 82L0 94',
  'M38 26Q40 42 34 54M26 42Q28 56 22 68M12 54Q14 66 9 78',
);

/** `under` is drawn below the mouth, and `over` on top of it. */
export const BEARDS = {
  none: {},
  stubble: {
    under: (colour, face) =>
      clip(
        symmetric(FACES[face].half),
        path(symmetric('M0 27Q14 26 20 30Q34 24 38 6H50V70H0'), shade(colour, 0.5), {
          fillOpacity: 0.3,
        }),
      ),
  },
  moustache: { over: moustache },
  goatee: {
    under: tress(symmetric('M0 46Q8 46 13 43Q14 64 0 80'), 'M-4 52L-2 68M5 51L3 64'),
    over: moustache,
  },
  short: {
    under: jawBeard('Q45 36 32 54Q18 70 0 71', 'M37 26Q35 42 27 52M20 46Q19 56 14 63M6 52V65'),
    over: moustache,
  },
  full: { under: fullBeard, over: moustache },
  long: {
    under: jawBeard(
      'Q48 40 34 70Q24 102 0 124',
      'M37 28Q36 54 24 80M22 46Q22 76 10 102M8 52Q9 76 3 98',
    ),
    over: moustache,
  },
  braided: {
    under: (colour) => [paired(plait(colour, { x: 18, y: 78, links: 2 })), fullBeard(colour)],
    over: moustache,
  },
};
