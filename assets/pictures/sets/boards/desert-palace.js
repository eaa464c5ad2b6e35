// A great carpet in a tiled palace court, between two pools and the dunes.

import { CREAM, darken, LEAD, lighten, mix } from '../../toolkit/colour.js';
import { shadow } from '../../toolkit/filters.js';
import { lattice, vine } from '../../toolkit/gilt.js';
import { glow, motes, spark } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { notchedShape, starShape } from '../../toolkit/shapes.js';
import {
  circle,
  clip,
  ellipse,
  group,
  line,
  mirrored,
  outline,
  path,
  place,
  rect,
  times,
} from '../../toolkit/svg.js';
import { shadeOf, stone, weathered } from './paving.js';
import { leafShape, palm } from './plants.js';
import { brazier, drum, footShadow, INKED, roundShading } from './props.js';
import { board, EVERYWHERE, ground, inQuarters, lightShafts, midline, onFloor } from './stage.js';

const THREAD = '#e0a850';
const POOL = notchedShape(565, -190, 190, 380, 44);

/** Eight-pointed stars, which leave crosses between them. */
function tiles(random) {
  const tile = (column, row) => {
    const [x, y] = [(column - 13) * 76, (row - 6) * 76];
    const star = starShape(x, y, 8, 37, 28.3);
    return [
      stone(star, shadeOf(random, ['#b07848', '#a0643e', '#bc8850'], 0.22)),
      path(starShape(x, y, 8, 14, 8), random.pick(['#1f6a80', '#27458a']), outline('#e8c890', 1.2)),
      spark(x + 38, y + 38, 10, '#5fc8c0'),
    ];
  };
  return [ground('#17485a'), times(27, (column) => times(13, (row) => tile(column, row)))];
}

function medallion() {
  const whorl = ([count, root, length, colour]) =>
    times(count, (index) =>
      place({ rotate: (index * 360) / count }, path(leafShape(root, 0, length, 0, 34), colour)),
    );
  const whorls = [
    [24, 150, 80, '#1f3a62'],
    [16, 84, 100, '#5c1c38'],
    [12, 34, 90, '#1c4a5c'],
    [8, 0, 62, '#6a3430'],
  ];
  return onFloor(
    group(
      { ...outline(THREAD, 1.4), strokeOpacity: 0.6, opacity: 0.5 },
      circle(0, 0, 176, '#241a44'),
      whorls.map(whorl),
    ),
  );
}

function carpet() {
  const band = (inset, fill, more) =>
    rect(-490 + inset, -392 + inset, 980 - 2 * inset, 784 - 2 * inset, fill, more);
  const hemmed = { ...outline(THREAD, 2.5), strokeOpacity: 0.8 };
  const rosette = ([x, y], index) => [
    path(
      starShape(x, y, index % 2 ? 2 : 8, 16, index % 2 ? 16 : 10),
      index % 2 ? '#1f7f86' : '#c8863a',
      outline('#f0d8a0', 1),
    ),
    circle(x, y, 4, '#5c1430'),
  ];
  const border = [
    [-358, 358].map((y) => times(21, (index, share) => rosette([-456 + share * 912, y], index))),
    [-456, 456].map((x) => times(17, (index, share) => rosette([x, -358 + share * 716], index))),
  ];
  const sprays = [
    vine({ x: -410, y: -306, scale: 1.5, flipY: true }),
    vine({ x: -404, y: -312, scale: 1.5, rotate: 90 }),
  ];
  return [
    mirrored(
      0,
      line(
        times(
          98,
          (index) => `M488 ${-388 + index * 8}q10 ${(index % 3) - 1} 20 ${(index % 5) - 2}`,
        ).join(''),
        '#f0d8a0',
        2.6,
      ),
    ),
    band(0, '#1a1c48', { filter: shadow(6, 5, 0.85) }),
    band(10, '#7a1c34', hemmed),
    border,
    band(58, '#1c4a5c', hemmed),
    band(70, radial(['#34204e', '#1c163c'], 0.5, 0.5, 0.7), hemmed),
    band(70, lattice(THREAD, 40), { opacity: 0.13 }),
    group({ opacity: 0.35 }, mirrored(0, sprays, place({ flipY: true }, sprays))),
    medallion(),
    band(0, LEAD, { opacity: 0.16 }),
  ];
}

function pool(random) {
  const ripple = (index) =>
    ellipse(660, 8, 52 + index * 20, 28 + index * 22, 'none', {
      ...outline('#d0fff8', 1.6),
      strokeOpacity: 0.5 - index * 0.06,
      strokeDasharray: '70 12 30 16',
    });
  const petal = () =>
    path(
      leafShape(660 + random.spread(80), random.spread(170), 11, random.between(0, 360), 44),
      '#ff9ab0',
    );
  const jets = [-38, -20, 20, 38].map((reach) => `M0-52q${reach * 0.7} -52 ${reach} 30`);
  return [
    path(POOL, radial(['#4fd0c8', '#1a7f98', '#144a78'], 0.5, 0.5, 0.7), {
      ...outline(LEAD, 28),
      filter: shadow(6, 8),
    }),
    clip(
      POOL,
      path(POOL, lattice('#d0fff8', 22), { opacity: 0.16 }),
      times(7, ripple),
      times(16, petal),
    ),
    line(POOL, linear(['#f0d8a8', '#b8885c']), 22),
    line(POOL, '#1f5a90', 8, { strokeDasharray: '8 7', strokeLinecap: 'butt' }),
    place(
      { x: 660, y: 10 },
      drum(44, 14, '#d8b484', '#f0d8a8'),
      ellipse(0, -14, 35, 16, radial(['#a8fff0', '#2aa0b0']), INKED),
      place({ y: -14 }, drum(8, 36, '#d8b484')),
      glow(0, -50, 70, '#d0fff8', 0.6),
      line(jets.join(''), '#e8fffc', 2.4, { strokeDasharray: '26 5 9 5 3 5' }),
    ),
  ];
}

/** Sand that has drifted in from the right, crest behind crest. */
function dunes(random) {
  const dune = (layer, share) => {
    const left = 800 + layer * 62;
    const sway = () => left + random.spread(70);
    const crest = `M${left - 190} -480C${sway()} -380 ${left + 50} -260 ${sway()} -110S${left + 70} 150 ${left} 270S${left - 60} 400 ${left - 200} 480`;
    const colour = mix('#dca05c', '#b8643e', share);
    const ripples = times(4, (index) =>
      place(
        { x: 12 + index * 12 },
        line(crest, darken(colour, 0.25), 1.2, {
          strokeDasharray: `${60 + index * 25} 22 30 14`,
          strokeOpacity: 0.6,
        }),
      ),
    );
    return [
      path(
        `${crest}H1080V-480Z`,
        linear([lighten(colour, 0.15), colour, darken(colour, 0.3)], 1, 0),
        { filter: shadow(9, 0, 0.6) },
      ),
      line(crest, '#ffe8b0', 2, { opacity: 0.7 }),
      ripples,
    ];
  };
  return times(4, dune);
}

const urn = ([x, y, scale], colour) =>
  place(
    { x, y, scale },
    footShadow(24),
    path(
      'M-12 2C-40-28-28-48-10-54L-14-68H14L10-54C28-48 40-28 12 2Q0 7-12 2Z',
      roundShading(colour),
      INKED,
    ),
    line('M-27-36q27 16 54 0M-24-20q24 14 48 0', '#f0c05a', 2.6),
    ellipse(0, -68, 15, 6, LEAD, outline('#f0c05a', 2.4)),
  );

export const pictures = [
  board(3, (random) => [
    weathered(0.26, tiles(random), ground('#3a1450', { opacity: 0.3 }), carpet()),
    midline('#ffd98a'),
    mirrored(0, pool(random)),
    dunes(random),
    place({ flip: true }, dunes(random)),
    [
      [-700, -235, 1],
      [655, 285, 1.05],
      [880, -20, 1.2],
      [-900, 90, 1.2],
    ].map((spot) => urn(spot, '#1f8f98')),
    [
      [-655, -222, 0.72],
      [700, 295, 0.75],
      [925, 5, 0.8],
    ].map((spot) => urn(spot, '#b8402e')),
    inQuarters(548, 250).map(([x, y]) => brazier([x, y + 34], 'gold')),
    [
      [-1010, -170, 170],
      [1020, 200, 170],
      [-980, 390, 190],
      [990, -360, 190],
      ...inQuarters(715, 435).map((spot) => [...spot, 185]),
    ].map((tree) => palm(random, tree)),
    lightShafts(
      [
        [-900, 120],
        [-660, 60],
        [-420, 90],
      ],
      '#ffd0a0',
      0.14,
    ),
    motes(random, 50, EVERYWHERE, mix(THREAD, CREAM, 0.4)),
  ]),
];
