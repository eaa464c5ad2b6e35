// Particles: white shapes that the game tints. Those with a direction point up.

import { blur } from '../../toolkit/filters.js';
import { icon } from '../../toolkit/icons.js';
import { glow, spark } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { circleShape, polar, polygon, starShape } from '../../toolkit/shapes.js';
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
import { sprite, WHITE } from './materials.js';

/** The shaded side of a solid particle, which takes a darker tone of the tint. */
const SHADED = '#b8b8c8';
const CHEVRONS = 'M0-44L36-10V8L0-24L-36 8V-10ZM0-8L36 26V44L0 12L-36 44V26Z';

const shining = (...children) => [
  group({ filter: blur(4, 150), opacity: 0.8 }, children),
  children,
];
const around = (count, ...children) =>
  times(count, (index) => place({ rotate: (index * 360) / count }, children));
const fading = (from, to) =>
  linear([
    [WHITE, from],
    [WHITE, to],
  ]);

const flame = () =>
  group(
    { filter: blur(1.6) },
    path(
      'M0 54C-42 54-40 14-25-6C-23 6-17 8-14 6C-20-22-6-38 6-56C4-28 24-22 24 2Q30-2 30-14C46 16 38 54 0 54',
      fading(0.45, 0.8),
    ),
    path('M0 50C-24 50-22 24-10 14C-8 0-2-8 3-18C4 0 20 12 20 28Q20 50 0 50', WHITE),
  );

function smoke(random) {
  const puff = (index) =>
    circle(
      ...polar(0, 0, random.between(14, 26), index * 40),
      random.between(22, 32),
      radial(
        [
          [WHITE, 0.7],
          ['#d8d8e0', 0.45, 0.6],
          [SHADED, 0],
        ],
        0.46,
        0.44,
        0.44,
      ),
    );
  return times(9, puff);
}

const snowflake = () =>
  shining(around(6, line('M0 0V-50M-13-42L0-31L13-42M-10-24L0-15L10-24', WHITE, 4.5)));

const shard = () => [
  path('M2-56L20-4L4 54L-19 10Z', SHADED),
  path('M2-56L0 6L4 54L-19 10Z', WHITE),
  path('M2-56L20-4L0 6Z', '#e0e0e8'),
];

const rock = () => [
  path('M-14-42L26-34L44 6L18 42L-28 34L-44-8Z', '#9898a8'),
  path('M-14-42L26-34L20 4L-16 12L-44-8Z', WHITE),
  path('M-44-8L-16 12L-28 34Z', SHADED),
];

const droplet = () => [
  path(
    'M0-52C8-24 30-2 30 20A30 30 0 0 1-30 20C-30-2-8-24 0-52Z',
    radial([WHITE, SHADED], 0.35, 0.6, 0.7),
  ),
  line('M-19 16Q-20 32-6 38', WHITE, 5),
];

const bubble = () => [
  circle(
    0,
    0,
    50,
    radial([
      [WHITE, 0.08, 0.5],
      [WHITE, 0.35, 0.85],
      [WHITE, 0.9, 1],
    ]),
    outline(WHITE, 2),
  ),
  line('M-34-12Q-29-30-10-35', WHITE, 6),
];

const ring = () =>
  circle(
    0,
    0,
    62,
    radial([
      [WHITE, 0, 0.5],
      [WHITE, 0.3, 0.8],
      [WHITE, 1, 0.9],
      [WHITE, 0, 1],
    ]),
  );

const runeRing = () => [
  line(circleShape(0, 0, 50), WHITE, 14, { opacity: 0.25, filter: blur(3) }),
  line(circleShape(0, 0, 57) + circleShape(0, 0, 43), WHITE, 1.6),
  line(polygon(times(8, (index) => polar(0, 0, 43, index * 135))), WHITE, 0.9),
  around(
    8,
    line('M0-54l3 4l-3 4l-3-4Z', WHITE, 1.1),
    place({ rotate: 22.5 }, line('M-3-53q3 5 6 0M0-50v4M-9-49h.1M9-49h.1', WHITE, 1.3)),
  ),
];

const claw = () =>
  shining(
    [-22, 0, 22].map((x) =>
      place({ x, scale: x ? 0.82 : 1 }, path('M16-54Q12 6-16 54Q-4-4 16-54Z', WHITE)),
    ),
  );

const arrow = () => [
  path('M-2-36H2V52H-2Z', '#e0e0e8'),
  path('M0-60L11-32L0-37L-11-32Z', WHITE),
  mirrored(0, path('M2 28L11 38V58L2 48Z', SHADED)),
];

const leaf = () => [
  path('M0 44C-40 22-30-26 0-54C30-26 40 22 0 44Z', SHADED),
  path('M0 44C-40 22-30-26 0-54Z', WHITE),
  line('M0 56V-30M0 24L16 6M0 2L13-14M0 24L-16 6M0 2L-13-14', '#9898a8', 2),
];

const skullWisp = () => [
  path('M-30 10C-38-18-12-26-12-48Q0-40 2-28Q12-40 10-60C34-36 40-14 30 10Z', fading(0.1, 0.7), {
    filter: blur(2.5),
  }),
  shining(icon('death-skull', { y: 14, size: 74 }, WHITE)),
];

function spiral() {
  const edge = (side) =>
    times(60, (_, share) =>
      polar(0, 0, 4 + share * 46 + side * 4.5 * Math.sin(share * Math.PI), share * 800),
    );
  return shining(path(polygon([...edge(1), ...edge(-1).reverse()]), WHITE));
}

const burst = (random) => [
  glow(0, 0, 56, WHITE, 1),
  path(
    polygon(
      times(28, (index) =>
        polar(0, 0, index % 2 ? 13 : random.between(34, 62), (index * 360) / 28),
      ),
    ),
    radial([WHITE, WHITE, [WHITE, 0.4]]),
  ),
];

const PARTICLES = {
  glow: () => glow(0, 0, 63, WHITE, 1),
  dot: () =>
    circle(
      0,
      0,
      60,
      radial([
        [WHITE, 1, 0.45],
        [WHITE, 0.25, 0.7],
        [WHITE, 0, 1],
      ]),
    ),
  spark: () => [
    glow(0, 0, 44, WHITE, 0.9),
    spark(0, 0, 62, WHITE),
    place({ rotate: 45 }, spark(0, 0, 28, WHITE)),
  ],
  star: () => shining(path(starShape(0, 3, 5, 50, 22), WHITE)),
  streak: () => [
    glow(0, 0, 14, WHITE, 0.9, 62),
    path('M0-58Q9-40 0 60Q-9-40 0-58Z', fading(1, 0.3)),
  ],
  ray: () => ellipse(0, 0, 16, 63, radial([WHITE, [WHITE, 0.35, 0.5], [WHITE, 0]])),
  bolt: () => shining(path('M14-56L-22 4L-4 2L-16 56L24-14L5-10Z', WHITE)),
  slash: () => shining(path('M-54 22Q0-62 54 22Q0-26-54 22Z', WHITE)),
  feather: () => icon('feather', { size: 100, rotate: -40 }, WHITE),
  plus: () => shining(path('M-12-42H12V-12H42V12H12V42H-12V12H-42V-12H-12Z', WHITE)),
  shield: () =>
    shining(place({ scale: 1.7 }, path(SHIELD_SHAPE, fading(0.75, 0.35), outline(WHITE, 3)))),
  'chevrons-up': () => shining(path(CHEVRONS, WHITE)),
  'chevrons-down': () => shining(place({ flipY: true }, path(CHEVRONS, WHITE))),
  'skull-wisp': skullWisp,
  arrow,
  bubble,
  burst,
  claw,
  droplet,
  flame,
  leaf,
  rock,
  shard,
  smoke,
  snowflake,
  spiral,
};

/** These grow far beyond their natural size. */
const RINGS = { ring, 'rune-ring': runeRing };

const particles = (drawings, density) =>
  Object.entries(drawings).map(([name, draw]) =>
    sprite(`fx/${name}`, [32, 32], draw, { scale: 0.25, density }),
  );

export const pictures = [...particles(PARTICLES, 4), ...particles(RINGS, 12)];
