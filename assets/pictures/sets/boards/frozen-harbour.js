// A sheet of harbour ice between two snowy piers, under the northern lights.

import { darken, LEAD, lighten } from '../../toolkit/colour.js';
import { blur, rim, shadow } from '../../toolkit/filters.js';
import { glow, motes } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { polar, polygon } from '../../toolkit/shapes.js';
import {
  circle,
  clip,
  ellipse,
  group,
  line,
  outline,
  path,
  place,
  rect,
  times,
} from '../../toolkit/svg.js';
import { cells, crackShape, shadeOf, weathered, wornShape } from './paving.js';
import { barrel, crate, drum, INKED, lampPost, planks } from './props.js';
import {
  anywhere,
  board,
  EVERYWHERE,
  ground,
  inQuarters,
  midline,
  onFloor,
  onOval,
} from './stage.js';

const SNOW = '#c8dcf4';
const SNOW_PAINT = linear(['#dcecff', '#9fb8e4', '#6f88c4'], 0.4, 1);
const FROST = '#bfeaff';

function floes(random) {
  const floe = (corners) => {
    const d = wornShape(corners, 0.14);
    const colour = shadeOf(random, ['#6f9ccc', '#5a88c0', '#8fb4dc'], 0.3);
    return [
      place({ y: 8 }, path(d, '#1f5a8c', { ...outline('#5fc8e8', 5), strokeOpacity: 0.25 })),
      path(d, linear([lighten(colour, 0.2), colour], 0.5, 1), outline(lighten(colour, 0.45), 1.2)),
    ];
  };
  return [
    ground(radial(['#12406a', '#081634'], 0.5, 0.5, 0.7)),
    cells(random, EVERYWHERE, { size: 96, gap: 19 })
      .filter(() => random.chance(0.72))
      .map(floe),
  ];
}

function snowflakeInlay() {
  const barbs = [
    [90, 52],
    [150, 64],
    [210, 42],
  ].flatMap(([root, length]) =>
    [-55, 55].map((turn) => `M${root} 0L${polar(root, 0, length, turn)}`),
  );
  const arm = line(
    `M40 0H262l14-10l14 10l-14 10l-14-10${barbs.join('')}M40 0L${polar(0, 0, 40, 60)}`,
    FROST,
    4,
  );
  return group(
    { opacity: 0.15 },
    onFloor(times(6, (index) => place({ rotate: index * 60 + 30 }, arm))),
  );
}

function aurora() {
  const curtain = ([y, colour]) =>
    line(
      `M-640 ${y + 120}C-300 ${y - 160} -100 ${y + 140} 200 ${y - 20}S520 ${y - 90} 660 ${y - 160}`,
      colour,
      62,
    );
  return group(
    { opacity: 0.2, filter: blur(28, 20) },
    [
      [-190, '#4dffb0'],
      [-100, '#3fc6d9'],
      [190, '#b86af0'],
    ].map(curtain),
  );
}

function iceSheet(random) {
  const shore = times(44, (index) => onOval(random.between(408, 436), (index * 360) / 44));
  const sheet = polygon(shore);
  const pane = (corners) =>
    path(
      polygon(corners),
      linear(
        [shadeOf(random, ['#24548a', '#1f5c88']), shadeOf(random, ['#1a3a70', '#182f66'])],
        random.next(),
        1,
      ),
      {
        ...outline(FROST, 1.3),
        strokeOpacity: random.between(0.06, 0.26),
      },
    );
  const bubble = () =>
    circle(
      ...onOval(random.between(120, 400), random.between(0, 360)),
      random.between(1.5, 5),
      'none',
      { ...outline(FROST, 1), strokeOpacity: 0.25 },
    );
  const splits = times(30, () =>
    crackShape(random, onOval(random.between(290, 390), random.between(0, 360)), 6, 15),
  );
  const drift = wornShape(
    times(60, (index) => onOval(random.between(372, 398), index * 6)),
    0.5,
  );
  return [
    place({ y: 14 }, path(sheet, '#2a78a8', { filter: shadow(10, 8, 0.8) })),
    clip(
      sheet,
      weathered(0.3, cells(random, [-720, -480, 1440, 960], { size: 150, gap: 0 }).map(pane)),
      aurora(),
      times(90, bubble),
      line(splits.join(''), FROST, 1.1, { opacity: 0.35 }),
      snowflakeInlay(),
      line(drift, FROST, 50, { opacity: 0.25, filter: blur(14, 10) }),
      path(sheet + drift, linear(['#a8c4ec', '#7f9cd4']), {
        fillRule: 'evenodd',
        filter: rim('#f0f8ff', 1, 2.5),
      }),
    ),
  ];
}

function snowPatch(random, [x, y], radius) {
  const edge = times(10, (index) => {
    const [across, down] = polar(0, 0, radius * random.between(0.6, 1.15), index * 36);
    return [x + across, y + down * 0.5];
  });
  const d = wornShape(edge, 0.5);
  return [place({ y: 3 }, path(d, '#2a3468', { fillOpacity: 0.6 })), path(d, SNOW_PAINT)];
}

/** The quay on the right, and the two piers that reach out from it. */
function quay(random) {
  const timber = ['#5a4450', '#4c3c50', '#64484a'];
  const post = ([x, y]) =>
    place(
      { x, y },
      drum(13, 34, '#5a4048', SNOW),
      line('M-13-16q13 10 26 0M-13-10q13 10 26 0', '#d8b880', 3),
    );
  const pier = (y) => [
    rect(450, y - 44, 480, 104, '#1c1428', { filter: shadow(8, 12, 0.8) }),
    place(
      { x: 450, y: y + 46, rotate: -90 },
      planks(random, [0, 0, 92, 480], 17, timber, [300, 400]),
    ),
    times(5, () =>
      snowPatch(random, [random.between(560, 900), y + random.spread(30)], random.between(22, 46)),
    ),
    [600, 740]
      .flatMap((x) => [
        [x, y - 38],
        [x, y + 54],
      ])
      .map(post),
  ];
  return [
    [-255, 255].map(pier),
    rect(896, -470, 180, 940, '#1c1428', { filter: shadow(10, 0, 0.9) }),
    planks(random, [900, -470, 180, 940], 30, timber, [400, 500]),
    times(16, () =>
      snowPatch(random, [random.between(960, 1060), random.spread(450)], random.between(40, 90)),
    ),
    [-400, -120, 130, 410].map((y) => post([906, y])),
  ];
}

/** A longboat with its sail furled, seen from above. */
function boat(placement, paint) {
  const hull = 'M0-172C62-110 66 90 0 166C-66 90-62-110 0-172Z';
  const shield = (y, index) =>
    [-1, 1].map((side) =>
      circle(side * (50 - (y * y) / 620), y, 11, index % 2 ? paint : '#e8b040', INKED),
    );
  return place(
    placement,
    path(hull, '#2a1a24', { ...outline(LEAD, 13), filter: shadow(7, 12, 0.85) }),
    path(hull, linear(['#6a4430', '#3a2428'], 1, 0), outline('#a06a3c', 8)),
    clip(
      hull,
      line('M-24-170V170M-8-170V170M8-170V170M24-170V170', LEAD, 1.2),
      [-90, -45, 50, 95].map((y) => rect(-60, y - 7, 120, 14, '#96623a', INKED)),
    ),
    [-80, -48, -16, 16, 48, 80].map(shield),
    path('M0-172Q26-146 32-116Q10-128 0-116Q-16-130-32-116Q-26-146 0-172Z', SNOW_PAINT),
    group(
      { filter: shadow(3, 10) },
      ellipse(0, -4, 88, 12, '#f1dfb4', INKED),
      line('M-66-4H70', paint, 17, { strokeDasharray: '14 15', strokeLinecap: 'butt' }),
    ),
    circle(0, -4, 9, SNOW, INKED),
  );
}

/** A fir under snow, seen from above. */
function fir(random, [x, y, radius]) {
  const tier = (_, height) => {
    const turn = random.between(0, 30);
    const boughs = (share) =>
      times(26, (index) =>
        polar(
          x,
          y - height * radius * 0.3,
          radius * share * (1 - height * 0.78) * (index % 2 ? 0.62 : random.between(0.9, 1.1)),
          turn + (index * 360) / 26,
        ),
      );
    return [
      path(polygon(boughs(1)), darken('#1c5a60', 0.5 - height * 0.4), {
        filter: shadow(4, 6, 0.7),
      }),
      path(wornShape(boughs(0.84), 0.3), SNOW_PAINT),
    ];
  };
  return times(4, tier);
}

export const pictures = [
  board(6, (random) => [
    floes(random),
    iceSheet(random),
    midline(FROST),
    boat({ x: 745, y: 0, rotate: 7 }, '#c92b3c'),
    boat({ x: -745, y: 0, rotate: 174 }, '#2f6ac8'),
    quay(random),
    place({ flip: true }, quay(random)),
    [
      [-670, -240, 0.8],
      [675, 275, 0.8],
      [975, -30, 1],
      [-985, 90, 1],
    ].map((spot) => barrel(spot, SNOW)),
    [
      [680, -235, 0.8],
      [-680, 280, 0.8],
      [990, 60, 1],
      [-975, -20, 1],
    ].map((spot) => crate(spot, SNOW)),
    [
      [640, 450, 95],
      [790, 430, 120],
      [1010, 400, 150],
    ].flatMap(([x, y, radius]) => inQuarters(x, y).map((spot) => fir(random, [...spot, radius]))),
    inQuarters(500, 255).map(([x, y]) => lampPost([x, y + 12], '#5a4048')),
    glow(0, 0, 700, '#0a1440', 0.25, 420),
    times(260, () =>
      circle(...anywhere(random), random.between(0.8, 2.4), '#f0f8ff', {
        fillOpacity: random.between(0.2, 0.75),
      }),
    ),
    motes(random, 30, EVERYWHERE, FROST),
  ]),
];
