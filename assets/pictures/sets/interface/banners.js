// The banners that announce a turn and a battle's end, and the ornaments of the versus screen.

import { CREAM, CRIMSON, darken, LEAD, lighten } from '../../toolkit/colour.js';
import { bevel, shadow } from '../../toolkit/filters.js';
import { gem, leaf, ribbon, trim, vine } from '../../toolkit/gilt.js';
import { glassSubject } from '../../toolkit/glass.js';
import { lantern } from '../../toolkit/lantern.js';
import { glow, grain, motes, spark, vignette } from '../../toolkit/light.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { roseWindow } from '../../toolkit/scenery.js';
import { circleShape, polar, polygon, polyline, ringPiece } from '../../toolkit/shapes.js';
import {
  circle,
  clip,
  group,
  line,
  mirrored,
  outline,
  path,
  place,
  rect,
  times,
} from '../../toolkit/svg.js';
import { GILT, innerShade, leaded, raised, sprite } from './materials.js';

const BLUE = '#2f4fb0';
const SKULL_HOLLOWS = { 2: LEAD, 3: LEAD, 4: LEAD };

/** A sword that points up, with the middle of its blade near the origin. */
const sword = () => [
  leaded('M0-230L20-196V120H-20V-196Z', metal('steel')),
  path('M0-230L20-196V120H0Z', '#3c4868', { opacity: 0.35 }),
  leaded('M-9 136H9V196H-9Z', linear(['#c9384a', '#5a1430'], 1, 0)),
  leaded('M-62 108Q0 128 62 108L56 132Q0 146-56 132Z', metal()),
  gem(0, 206, 12, '#3fc6d9'),
];

const crossedSwords = (scale) =>
  group({ filter: shadow(5, 5) }, mirrored(0, place({ rotate: 42, scale }, sword())));

/** A round window about the origin: a ring of coloured panes around a lit disc. */
function roundel(random, radius, glass, light, metalName) {
  const pane = (index) => {
    const colour = darken(glass[index % glass.length], random.between(0, 0.3));
    const d = ringPiece(0, 0, radius * 0.76, radius, index * 15, index * 15 + 15);
    return path(d, linear([lighten(colour, 0.25), colour]), outline(LEAD, 2.5));
  };
  const inner = circleShape(0, 0, radius * 0.76);
  return [
    raised(circleShape(0, 0, radius), radial(light)),
    times(24, pane),
    innerShade(inner, 14),
    trim(inner, 4, metalName),
    trim(circleShape(0, 0, radius), 7, metalName),
  ];
}

function sunburst(radius, colour) {
  const ray = (index) => {
    const reach = radius * (index % 2 ? 0.78 : 1);
    return polygon([
      [0, 0],
      polar(0, 0, reach, index * 12 - 3),
      polar(0, 0, reach, index * 12 + 3),
    ]);
  };
  return [
    glow(0, 0, radius, colour, 0.9),
    path(
      times(30, ray).join(''),
      radial([
        [colour, 1, 0.3],
        [colour, 0, 1],
      ]),
    ),
  ];
}

function laurel(radius) {
  const shoots = times(9, (index) => {
    const angle = 30 - index * 11.5;
    const [x, y] = polar(0, 0, radius, angle);
    return [-118, -66].map((turn) => leaf(x, y, 54 - index * 2, angle + turn, '#e6b34f', 0.5));
  });
  return mirrored(0, group({ filter: bevel(1.2) }, shoots.reverse()));
}

const yourTurn = () => [
  glow(0, 20, 400, '#ffc060', 0.8, 120),
  mirrored(0, group({ filter: bevel(0.8) }, vine({ x: 34, y: -44, scale: 1.5, rotate: 4 }))),
  ribbon(0, 26, 580, 104, BLUE),
  lantern(0, -70, 84),
  spark(-286, -20, 20),
  spark(284, 78, 14),
];

const victory = (random) => [
  sunburst(320, '#ffd070'),
  place(
    { y: -30 },
    crossedSwords(1.1),
    laurel(172),
    roundel(random, 150, ['#e8a02e', '#c92b3c'], ['#7fc8ff', BLUE, '#1a1c58']),
  ),
  glassSubject('crown', { y: -54, size: 170, glass: ['#f5b83a'] }),
  ribbon(0, 110, 660, 124, '#c0243c'),
  motes(random, 22, [-330, -250, 660, 300], '#ffd070', 2.2),
];

function defeat(random) {
  const cracks = [200, 250, 305, 345].map((angle) =>
    polyline(times(6, (step) => polar(0, 0, 40 + step * 21, angle + random.spread(8)))),
  );
  return [
    glow(0, 0, 320, '#5a2a9a', 1),
    place(
      { y: -30 },
      place({ rotate: 180 }, crossedSwords(1.1)),
      roundel(random, 150, ['#4a4a8a', '#5a2a6a'], ['#7f96c8', '#3a3f80', '#1a1440'], 'steel'),
      line(cracks.join(''), LEAD, 4),
    ),
    glassSubject('broken-skull', {
      y: -46,
      size: 170,
      glass: ['bone', 'bone', 'bone'],
      panes: SKULL_HOLLOWS,
      glow: [],
    }),
    ribbon(0, 110, 660, 124, '#4a3470', 'steel'),
    motes(random, 12, [-300, -230, 600, 280], '#a890f0', 1.8),
  ];
}

const versusEmblem = (random) => [
  sunburst(240, '#ffb050'),
  crossedSwords(1.05),
  roundel(random, 118, [BLUE, CRIMSON], ['#3a2c78', '#140f34']),
];

/** A rose window to stand behind a hero. */
function versusHalo(random, glass, light) {
  const rose = { x: 0, y: 0, radius: 170, colour: light, rings: 1, strength: 0.9 };
  const stud = (index) => circle(...polar(0, 0, 200, index * 30), 7, GILT, outline(LEAD, 2));
  return [
    glow(0, 0, 300, light, 1),
    roseWindow(random, rose),
    roundel(random, 200, glass, [CREAM, light, darken(glass[0], 0.4)]),
    times(12, stud),
  ];
}

/** The player's blue on the left and the enemy's crimson on the right, split by a crack of light. */
function versusBackdrop(random) {
  const crack = times(13, (index, share) => [
    790 - share * 180 + (index % 2 ? 16 : -16),
    share * 640 - 20,
  ]);
  const side = (x, colour, light) => [
    rect(-8, -8, 1416, 616, darken(colour, 0.78)),
    glow(x, 290, 760, colour, 1, 560),
    roseWindow(random, {
      x,
      y: 280,
      radius: 110,
      colour: light,
      panes: 28,
      rings: 6,
      strength: 0.4,
    }),
    motes(random, 30, [x - 450, 0, 900, 600], light, 0.9),
  ];
  return [
    side(440, BLUE, '#9fd8ff'),
    clip(polygon([...crack, [1420, 620], [1420, -20]]), side(960, '#c0243c', '#ffb890')),
    [60, 34, 16].map((width) => line(polyline(crack), '#ffb050', width, { opacity: 0.1 })),
    trim(polyline(crack), 5),
    vignette(1400, 600, '#07040f', 0.7),
    grain(1400, 600, 2 / 3),
  ];
}

export const pictures = [
  sprite('pieces/banner-turn', [400, 140], yourTurn),
  sprite('pieces/banner-victory', [460, 320], victory),
  sprite('pieces/banner-defeat', [460, 320], defeat),
  sprite('pieces/versus-emblem', [240, 240], versusEmblem),
  sprite(
    'pieces/versus-halo-player',
    [372, 372],
    (random) => versusHalo(random, [BLUE, '#3fb0d0'], '#9fd8ff'),
    { scale: 0.62, density: 2 },
  ),
  sprite(
    'pieces/versus-halo-enemy',
    [372, 372],
    (random) => versusHalo(random, [CRIMSON, '#e8702a'], '#ffb890'),
    { scale: 0.62, density: 2 },
  ),
  {
    name: 'pieces/versus-backdrop',
    size: [1400, 600],
    density: 1.5,
    opaque: true,
    draw: versusBackdrop,
  },
];
