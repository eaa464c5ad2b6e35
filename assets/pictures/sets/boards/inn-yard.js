// A timber stage in the cobbled yard of an inn, on a feast night.

import { CREAM, darken, LAMPLIGHT, LEAD, lighten } from '../../toolkit/colour.js';
import { shadow } from '../../toolkit/filters.js';
import { trim } from '../../toolkit/gilt.js';
import { glow, motes } from '../../toolkit/light.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { notchedShape, polygon } from '../../toolkit/shapes.js';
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
import { cells, shadeOf, stone, weathered, wornShape } from './paving.js';
import { canopy, flower, grassTuft } from './plants.js';
import { barrel, candle, crate, drum, footShadow, INKED, lampPost, planks } from './props.js';
import {
  beyond,
  board,
  EVERYWHERE,
  ground,
  inQuarters,
  midline,
  onOval,
  ovalShape,
} from './stage.js';

const STAGE_BOX = [-500, -385, 1000, 770];
const STAGE = notchedShape(...STAGE_BOX, 96);
const PENNANTS = ['#c92b3c', '#e8b040', '#2f6ac8', '#f1dfb4', '#2f9a6a'];

function yard(random) {
  const cobble = (corners) =>
    stone(
      wornShape(corners, 0.4),
      shadeOf(random, ['#4a4468', '#564662', '#3e4468', '#5e4c5c'], 0.3),
    );
  const straw = () => `M${beyond(random, 340)}l${random.spread(16)} ${random.spread(8)}`;
  return [
    ground('#191428'),
    cells(random, EVERYWHERE, { size: 42, gap: 4 }).map(cobble),
    line(times(320, straw).join(''), '#d8a850', 1.3, { strokeOpacity: 0.6 }),
    times(70, () => grassTuft(random, beyond(random, 340), '#3f6a44', 12)),
  ];
}

/** A compass rose on the floor, in two tones. */
function compassRose(radius, light, dark) {
  const point = (index) => {
    const reach = radius * [1, 0.5, 0.72, 0.5][index % 4];
    const half = (side) =>
      polygon([[0, 0], onOval(reach * 0.3, index * 22.5 + side * 24), onOval(reach, index * 22.5)]);
    return [path(half(-1), light), path(half(1), dark)];
  };
  const shortestFirst = [1, 3, 2, 0].flatMap((first) => times(4, (quarter) => first + quarter * 4));
  return group(
    outline(light, 1.2),
    path(ovalShape(radius * 0.62) + ovalShape(radius * 0.66), 'none'),
    shortestFirst.map(point),
  );
}

function stage(random) {
  return [
    place(
      { y: 15 },
      path(STAGE, '#24121c', { ...outline('#24121c', 22), filter: shadow(12, 10, 0.9) }),
    ),
    clip(
      STAGE,
      weathered(0.3, planks(random, STAGE_BOX, 17, ['#54322a', '#4a2c2a', '#5c3828', '#46282c'])),
    ),
    group({ opacity: 0.17 }, compassRose(270, '#f0c878', '#2a1020')),
    line(notchedShape(-462, -347, 924, 694, 92), '#e6b34f', 2, { opacity: 0.35 }),
    line(STAGE, LEAD, 27),
    line(STAGE, linear(['#96623a', '#6a4028']), 22),
    group({ opacity: 0.85 }, trim(STAGE, 3, 'copper')),
  ];
}

const tankard = ([x, y]) =>
  place(
    { x, y },
    line('M8-16q12 0 10 7t-10 5', '#b4c2d6', 3),
    drum(9, 20, '#8391ab', CREAM),
    [
      [-4, -23],
      [3, -24],
      [-7, -18],
    ].map((bubble) => circle(...bubble, 4.5, CREAM)),
  );

function table([x, y], flip) {
  const stool = ([stoolX, stoolY]) =>
    place({ x: stoolX, y: stoolY }, footShadow(20), drum(20, 18, '#6a4028', '#a83040'));
  const platter = [
    ellipse(0, 0, 24, 11, metal('steel'), INKED),
    ellipse(0, -5, 16, 10, radial(['#f0b860', '#a85a24'], 0.4, 0.3, 0.7), INKED),
    line('M-8-9l4 5M-1-11l4 6M6-10l3 4', '#fbe0a0', 1.6),
  ];
  return place(
    { x, y, flip },
    glow(0, -20, 200, '#ff9a3a', 0.4, 150),
    stool([-64, -50]),
    footShadow(70, 16),
    place({ y: 14 }, drum(18, 40, '#54322a')),
    place({ y: -24 }, drum(72, 10, '#6a4028', '#b07c48')),
    line('M-62-51H62M-71-34H71M-62-17H62', '#6a4028', 1.3),
    tankard([-40, -34]),
    candle([4, -44], 22),
    tankard([42, -32]),
    place({ x: -2, y: -15 }, platter),
    [
      [62, 44],
      [-48, 50],
    ].map(stool),
  );
}

/** The roof on the right, its rows of tiles running down towards the yard. */
function roof(random, colours) {
  const tile = (column, row) => {
    const [x, y] = [842 + column * 30, -500 + row * 38 + (column % 2) * 19];
    const colour = shadeOf(random, colours, 0.3);
    const paint = linear([lighten(colour, 0.22), colour, darken(colour, 0.65)], 1, 0);
    return path(`M${x + 52} ${y}H${x + 18}a18 19 0 0 0 0 38H${x + 52}Z`, paint, outline(LEAD, 1.6));
  };
  return [
    rect(
      770,
      -470,
      90,
      940,
      linear(
        [
          [LEAD, 0],
          [LEAD, 0.85],
        ],
        1,
        0,
      ),
    ),
    rect(850, -470, 220, 940, LEAD),
    times(8, (column) => times(26, (row) => tile(column, row))),
  ];
}

const chimney = ([x, y]) =>
  place(
    { x, y },
    footShadow(46),
    rect(-36, -56, 72, 60, linear(['#6a6484', '#38324e']), INKED),
    line('M-36-36H36M-36-16H36M-10-56v20M14-36v20M-14-16v20', LEAD, 1.4),
    rect(-42, -100, 84, 48, linear(['#9a90a8', '#6a6484']), INKED),
    rect(-28, -90, 56, 28, radial(['#e8602a', LEAD], 0.5, 1, 0.9)),
    times(4, (puff) => glow(-puff * 14, -92 - puff * 30, 44 + puff * 12, '#c8c0e0', 0.4)),
  );

/** A sagging string of pennants and little lamps. */
function bunting([fromX, fromY], [toX, toY], count) {
  const at = (share) => [
    fromX + (toX - fromX) * share,
    fromY + (toY - fromY) * share + 190 * share * (1 - share),
  ];
  const hung = (index) => {
    const [[x, y], [nextX, nextY]] = [at(index / count), at((index + 0.72) / count)];
    const colour = PENNANTS[index % PENNANTS.length];
    const flag = polygon([
      [x, y],
      [nextX, nextY],
      [(x + nextX) / 2, (y + nextY) / 2 + 42],
    ]);
    const lamp = at((index + 0.86) / count);
    return [
      path(flag, linear([lighten(colour, 0.15), darken(colour, 0.25)]), outline(LEAD, 1.6)),
      glow(...lamp, 26, LAMPLIGHT),
      circle(...lamp, 3.6, CREAM),
    ];
  };
  return group(
    { filter: shadow(4, 16, 0.5) },
    line(`M${times(30, (_, share) => at(share)).join('L')}`, '#d8b880', 2),
    times(count, hung),
  );
}

const floweringBush = (random, [x, y, radius]) => [
  canopy(random, [x, y, radius], '#12302e', '#4a8a48'),
  times(12, () =>
    flower([x + random.spread(radius * 0.7), y + random.spread(radius * 0.7)], '#ff9ab0'),
  ),
];

export const pictures = [
  board(2, (random) => [
    yard(random),
    stage(random),
    glow(0, 0, 560, '#ff9a3a', 0.12, 380),
    midline('#ffd98a'),
    [
      [-625, -215, 1],
      [-690, -190, 1.05],
      [-570, -160, 0.85],
      [600, 215, 1],
      [560, 262, 0.85],
      [790, 20, 1],
    ].map((spot) => barrel(spot)),
    [
      [-765, -225, 1.05],
      [680, 215, 1.1],
      [740, 250, 0.85],
      [-780, 30, 0.95],
    ].map((spot) => crate(spot)),
    table([-645, 195], false),
    table([640, -165], true),
    inQuarters(770, 420).map((spot) => floweringBush(random, [...spot, 95])),
    inQuarters(640, 462).map((spot) => floweringBush(random, [...spot, 66])),
    roof(random, ['#9a3a30', '#b0502e', '#7a2c34']),
    place({ flip: true }, roof(random, ['#2c4a7a', '#2a5a7a', '#3a3f78'])),
    [
      [965, -130],
      [-965, 220],
    ].map(chimney),
    inQuarters(478, 362).map(([x, y]) => lampPost([x, y + 16], '#6a4028')),
    mirrored(0, bunting([-860, -340], [-470, -500], 10), bunting([-860, 270], [-480, 470], 10)),
    motes(random, 46, EVERYWHERE, LAMPLIGHT),
  ]),
];
