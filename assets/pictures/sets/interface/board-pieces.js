// The pieces that stand for cards on the board, and the marks of their status.

import { CREAM, CRIMSON, darken, LEAD, lighten } from '../../toolkit/colour.js';
import { bevel, blur } from '../../toolkit/filters.js';
import { gem, trim, vine } from '../../toolkit/gilt.js';
import { icon } from '../../toolkit/icons.js';
import { glow, spark } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { circleShape, polar, starShape } from '../../toolkit/shapes.js';
import {
  circle,
  ellipse,
  group,
  line,
  mirrored,
  outline,
  path,
  place,
  times,
} from '../../toolkit/svg.js';
import { SHIELD_SHAPE } from './badges.js';
import { cutOut, GILT, halo, innerShade, leaded, raised, sprite, WHITE } from './materials.js';

const HERO = 'M-76 76V-10C-76-54-32-60 0-88C32-60 76-54 76-10V76Q0 88-76 76Z';
const CREATURE = 'M-47-12C-47-44-22-56 0-62C22-56 47-44 47-12V28C47 50 22 62 0 62S-47 50-47 28Z';
const GUARD = 'M-51-58Q-22-54 0-68Q22-54 51-58V20C51 48 24 60 0 73C-24 60-51 48-51 20Z';
const WEAPON = 'M0-50L43-25V25L0 50L-43 25V-25Z';
const SIGIL = 'M-20-20A21 21 0 1 1 20-20A21 21 0 1 1 20 20A21 21 0 1 1-20 20A21 21 0 1 1-20-20Z';

const CREATURE_SCALE = 0.55;
const FINE = 4.5;

const heroSurround = () => [
  mirrored(0, group({ filter: bevel(0.6) }, vine({ x: 80, y: 64, scale: 0.8, rotate: -66 }))),
  line(HERO, LEAD, 25),
  line(HERO, linear([lighten(CRIMSON, 0.12), darken(CRIMSON, 0.3)]), 19),
];

// `size` is that of the frame and `art` the side of the square picture behind it, both in units.
const PIECES = {
  hero: {
    shape: HERO,
    scale: 0.48,
    size: [116, 108],
    art: 86,
    metalName: 'gold',
    reach: 34,
    surround: heroSurround,
    crest: gem(0, -91, 7, '#d84a5a'),
  },
  creature: {
    shape: CREATURE,
    scale: CREATURE_SCALE,
    size: [72, 88],
    art: 70,
    metalName: 'gold',
    reach: 24,
  },
  weapon: { shape: WEAPON, scale: 0.64, size: [76, 84], art: 66, metalName: 'steel', reach: 16 },
  skill: {
    shape: circleShape(0, 0, 42),
    scale: 0.64,
    size: [76, 76],
    art: 58,
    metalName: 'copper',
    reach: 16,
  },
  sigil: { shape: SIGIL, scale: 0.56, size: [72, 72], art: 56, metalName: 'steel', reach: 16 },
};

function pieceFrame({ shape, metalName, surround, crest }) {
  return [
    cutOut(shape, raised(shape, LEAD, 5), surround?.()),
    innerShade(shape, 11, LEAD, 0.6),
    trim(shape, 5.2, metalName),
    crest,
  ];
}

function picturesOfPiece([name, piece]) {
  const { shape, scale, size, art, reach } = piece;
  const glowSize = size.map((side) => side + 24);
  return [
    sprite(`pieces/${name}`, size, () => pieceFrame(piece), { scale, density: FINE }),
    sprite(`pieces/${name}-mask`, [art, art], () => path(shape, WHITE), { scale, density: 4 }),
    sprite(`pieces/${name}-glow`, glowSize, () => halo(shape, reach), { scale, density: 2 }),
  ];
}

/** A steel shield that closes round the creature's own frame. */
function guard() {
  const crest = [
    leaded(SHIELD_SHAPE, linear(['#f4f8ff', '#8fa2c4']), 2.6),
    icon('white-tower', { y: -1, size: 34 }, '#27356e'),
  ];
  return [
    cutOut(CREATURE, raised(GUARD, linear(['#8fa2c4', '#3c4868']), 3)),
    trim(CREATURE, 5.2, 'steel'),
    trim(GUARD, 7, 'steel'),
    mirrored(0, circle(-41, -47, 3, '#f4f8ff', outline(LEAD, 1.2))),
    place({ y: -63, scale: 0.62 }, crest),
  ];
}

function shieldBubble() {
  const film = radial([
    ['#ffe08a', 0.04, 0.5],
    ['#ffe08a', 0.3, 0.84],
    [CREAM, 0.9, 1],
  ]);
  return [
    ellipse(0, 0, 58, 74, 'none', { ...outline('#ffe08a', 6), filter: blur(3.5) }),
    ellipse(0, 0, 58, 74, film, outline(CREAM, 1.6)),
    line('M-45-26Q-38-52-14-62', WHITE, 3.5, { opacity: 0.9 }),
    spark(38, -54, 14),
  ];
}

function stunStars() {
  const star = ([x, y, radius]) => [
    glow(x, y, radius * 1.8, '#ffe14a', 0.7),
    leaded(starShape(x, y, 5, radius, radius * 0.46), linear(['#fff8b0', '#ffc21e']), 1.6),
  ];
  return [
    ellipse(0, -48, 40, 11, 'none', outline(LEAD, 5.5)),
    ellipse(0, -48, 40, 11, 'none', outline('#ffe98a', 2.6)),
    [
      [-37, -46, 12],
      [4, -37, 13],
      [30, -57, 10],
    ].map(star),
  ];
}

/** Violet mist that half hides the piece. */
function veil(random) {
  const puff = (_, share) => {
    const [x, y] = polar(0, 0, 1, share * 340);
    return glow(x * 42, y * 56, random.between(22, 29), '#b8a0f0', 0.8);
  };
  const wisps = ['M-56 22Q-30 4-4 20T52 12', 'M-50-26Q-30-44-8-36', 'M14-30Q36-16 56-34'];
  return [
    ellipse(0, 0, 46, 60, '#241a58', { opacity: 0.42, filter: blur(5) }),
    times(14, puff),
    wisps.map((d) => [
      line(d, '#d8ccff', 10, { opacity: 0.55, filter: blur(3.5, 120) }),
      line(d, '#f0e8ff', 1.6, { opacity: 0.85 }),
    ]),
  ];
}

/** A right wing: a fan of glass feathers, from the lowest to the highest. */
function wing() {
  const feather = (length) => `M0 0Q-13 ${-length * 0.6} 0 ${-length}Q11 ${-length * 0.55} 0 0Z`;
  const fan = (lengths, colours) =>
    lengths.map((length, index) =>
      place(
        { x: -22, y: 28, rotate: 80 - index * 17 },
        leaded(feather(length), linear(colours), 1.8),
      ),
    );
  return [fan([42, 50, 58, 66, 62], [WHITE, '#7fc0f0']), fan([28, 32, 36, 40, 38], [WHITE, CREAM])];
}

function medal(colour, metalName, ...emblem) {
  const disc = circleShape(0, 0, 26);
  return [
    raised(disc, radial([lighten(colour, 0.12), darken(colour, 0.6)], 0.5, 0.3, 0.8), 1.5),
    trim(disc, 4, metalName),
    emblem,
  ];
}

const effectsSymbol = () => leaded('M0-24Q4-4 24 0Q4 4 0 24Q-4 4-24 0Q-4-4 0-24Z', WHITE, 1.6);

/** The left half of the effects symbol, in the green of a helpful effect. */
const mixedEffects = () => path('M0 24Q-4 4-24 0Q-4-4 0-24Z', '#3dff6a');

const discardMark = () =>
  medal('#6a1c34', 'steel', icon('death-skull', { size: 38 }, linear([CREAM, '#c8b890'])));

const upgradeMark = () =>
  medal(
    '#2f8a45',
    'gold',
    [-9, 5].map((y) => leaded(`M0 ${y - 9}l14 12v8l-14-11l-14 11v-8Z`, GILT, 1.2)),
  );

const overlay = (name, draw) =>
  sprite(`pieces/${name}`, [80, 96], draw, { scale: CREATURE_SCALE, density: FINE });

const mark = (name, side, draw) =>
  sprite(`pieces/${name}`, [side, side], draw, { scale: side / 68, density: 7 });

export const pictures = [
  ...Object.entries(PIECES).flatMap(picturesOfPiece),
  overlay('guard', guard),
  sprite('pieces/guard-glow', [104, 120], () => halo(GUARD, 26), {
    scale: CREATURE_SCALE,
    density: 2,
  }),
  overlay('shield', shieldBubble),
  overlay('stunned', stunStars),
  overlay('unattackable', veil),
  sprite('pieces/wing', [36, 44], wing, { scale: CREATURE_SCALE, density: FINE }),
  mark('effects', 18, () => medal('#27356e', 'gold')),
  mark('effects-symbol', 18, effectsSymbol),
  mark('effects-mixed', 18, mixedEffects),
  mark('discard', 40, discardMark),
  mark('upgrade', 24, upgradeMark),
];
