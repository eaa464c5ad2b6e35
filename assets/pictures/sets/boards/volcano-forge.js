// A basalt platform, chained above a lake of lava.

import { LEAD, mix } from '../../toolkit/colour.js';
import { blur, shadow } from '../../toolkit/filters.js';
import { trim } from '../../toolkit/gilt.js';
import { glow, motes } from '../../toolkit/light.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { polygon, roundedShape } from '../../toolkit/shapes.js';
import { circle, clip, group, line, outline, path, place, times } from '../../toolkit/svg.js';
import { cells, centreOf, crackShape, shadeOf, stone, weathered, wornShape } from './paving.js';
import { brazier, drum, footShadow, INKED, runeCircle } from './props.js';
import {
  beyond,
  board,
  EVERYWHERE,
  ground,
  inQuarters,
  midline,
  onOval,
  ovalShape,
  SLANT,
} from './stage.js';

const HEAT = '#ff7a2a';
const BASALT = ['#382a44', '#30283f', '#402c40', '#2c2440'];
const PLATFORM_CORNERS = [
  [-380, -412],
  [380, -412],
  [590, -190],
  [590, 190],
  [380, 402],
  [-380, 402],
  [-590, 190],
  [-590, -190],
];
const PLATFORM = polygon(PLATFORM_CORNERS);

/** The crust closes over the lava with its distance from the platform. */
function lava(random) {
  const plate = (corners) => {
    const [x, y] = centreOf(corners);
    const cooled = Math.min(
      1,
      Math.max(0.1, (Math.hypot(x / SLANT, y) - 380) / 190 + random.spread(0.22)),
    );
    const share = 0.62 + cooled * 0.38;
    const d = wornShape(
      corners.map(([cornerX, cornerY]) => [x + (cornerX - x) * share, y + (cornerY - y) * share]),
      0.18,
    );
    return path(
      d,
      radial(
        [mix('#7a1c24', '#24142c', cooled), mix('#b8301e', '#4a1828', cooled)],
        0.5,
        0.45,
        0.6,
      ),
      { ...outline('#d8401a', 6), strokeOpacity: 0.6 },
    );
  };
  return [
    ground(
      radial(['#ffe07a', ['#ffa030', 1, 0.45], ['#f0601e', 1, 0.65], '#a81c24'], 0.5, 0.5, 0.66),
    ),
    times(50, () =>
      glow(
        ...beyond(random, 400),
        random.between(40, 110),
        random.pick(['#ffe88a', '#d8301a']),
        0.8,
      ),
    ),
    cells(random, EVERYWHERE, { size: 118, gap: 4, jitter: 0.45 }).map(plate),
  ];
}

function cogWheel() {
  const tooth = (index) =>
    [
      [232, -4.2],
      [262, -2.6],
      [262, 2.6],
      [232, 4.2],
    ].map(([radius, turn]) => onOval(radius, index * 15 + turn));
  const spokes = times(
    6,
    (index) => `M${onOval(62, index * 60 + 30)}L${onOval(196, index * 60 + 30)}`,
  );
  return group(
    { opacity: 0.22 },
    path(
      polygon(times(24, tooth).flat()) + ovalShape(196) + ovalShape(64) + ovalShape(36),
      '#94482a',
      { fillRule: 'evenodd', ...outline('#f0ae7a', 2) },
    ),
    line(spokes.join(''), '#94482a', 16, { strokeLinecap: 'butt' }),
  );
}

function platform(random) {
  const columns = cells(random, [-640, -440, 1280, 880], { size: 84, gap: 3.5, jitter: 0.07 });
  const fissures = times(22, () =>
    crackShape(random, onOval(random.between(345, 400), random.between(0, 360)), 6, 13),
  ).join('');
  const runes = runeCircle(random, 308, '#ffa850');
  return [
    place(
      { y: 24 },
      path(PLATFORM, linear(['#1c1024', ['#1c1024', 1, 0.9], '#a8301e']), {
        ...outline('#3a1020', 26),
        filter: shadow(16, 6, 0.8),
      }),
    ),
    clip(
      PLATFORM,
      weathered(
        0.42,
        path(PLATFORM, '#140a1a'),
        columns.map((corners) => stone(wornShape(corners, 0.05), shadeOf(random, BASALT))),
      ),
      path(
        PLATFORM,
        radial(
          [
            [HEAT, 0, 0.55],
            ['#e8401e', 0.24, 1],
          ],
          0.5,
          0.5,
          0.6,
        ),
      ),
      line(fissures, HEAT, 6, { filter: blur(4, 5) }),
      line(fissures, '#ffd070', 1.3),
    ),
    cogWheel(),
    line(ovalShape(308), '#1a0c1c', 40, { opacity: 0.8 }),
    group({ filter: blur(5, 5) }, runes),
    group({ opacity: 0.65 }, runes),
    line(PLATFORM, LEAD, 28),
    line(PLATFORM, linear(['#5c4c64', '#3c2c44']), 22),
    trim(PLATFORM, 5, 'copper'),
  ];
}

function chain([fromX, fromY], [toX, toY]) {
  const count = Math.round(Math.hypot(toX - fromX, toY - fromY) / 28);
  const link = (index) =>
    index % 2 ? `M${index * 28 - 15} 0h30` : roundedShape(index * 28 - 20, -11, 40, 22, 11);
  const links = (parity) => {
    const d = times(count, link)
      .filter((_, index) => index % 2 === parity)
      .join('');
    return [line(d, LEAD, 11), line(d, '#5c5470', 7), place({ y: -1.5 }, line(d, '#d8a898', 1.6))];
  };
  const rotate = (Math.atan2(toY - fromY, toX - fromX) * 180) / Math.PI;
  return group(
    { filter: shadow(4, 12, 0.6) },
    place({ x: fromX, y: fromY, rotate }, links(0), links(1)),
  );
}

const anvil = (placement) =>
  place(
    placement,
    footShadow(50),
    drum(46, 18, '#4a3a54'),
    path(
      'M-30-14Q-10-26-14-44Q-50-46-70-70H46V-54Q18-52 16-42Q14-26 32-14Q0-4-30-14Z',
      linear(['#8391ab', '#2c2c48'], 0.4, 1),
      INKED,
    ),
    path('M-70-70Q-50-80-30-84H46V-70Z', metal('steel'), INKED),
    glow(6, -80, 80, HEAT, 0.9),
    path('M-24-78L-12-84H38V-75H-12Z', linear(['#fff6c8', '#ffb02e', '#d8401a'], 1, 0)),
  );

/** A stand of six-sided basalt columns, lit from below. */
function columnStand(random, [x, y], count) {
  const column = ([footX, footY]) => {
    const height = random.between(40, 105);
    const face = (d, top) => path(d, linear([top, [top, 1, 0.45], '#b8401e']), INKED);
    return place(
      { x: footX, y: footY - height },
      face(`M-34 0L-17 16V${height + 16}L-34 ${height}Z`, '#30203c'),
      face(`M-17 16H17V${height + 16}H-17Z`, '#24182f'),
      face(`M34 0L17 16V${height + 16}L34 ${height}Z`, '#180f26'),
      path('M-34 0L-17-16H17L34 0L17 16H-17Z', linear(['#64506c', '#3c2c4c'], 0.6, 1), INKED),
    );
  };
  const feet = times(count, () => [x + random.spread(115), y + random.spread(75)]);
  return [glow(x, y, 260, LEAD, 0.9, 190), feet.sort((a, b) => a[1] - b[1]).map(column)];
}

export const pictures = [
  board(5, (random) => [
    weathered(0.25, lava(random)),
    inQuarters(1, 1).map(([x, y]) => chain([x * 590, y * 190], [x * 1060, y * 300])),
    inQuarters(1, 1).map(([x, y]) => chain([x * 385, y * 405], [x * 640, y * 500])),
    platform(random),
    PLATFORM_CORNERS.map((corner) => circle(...corner, 17, metal('copper'), outline(LEAD, 3))),
    midline('#ffb060'),
    anvil({ x: -520, y: 50, flip: true, scale: 0.9 }),
    anvil({ x: 520, y: 50, scale: 0.9 }),
    inQuarters(452, 252).map(([x, y]) => brazier([x, y + 30], 'copper')),
    [
      [-790, -400],
      [790, -400],
      [-1000, -310],
      [1000, -310],
      [-1040, 40],
      [1040, 70],
      [-1000, 420],
      [1000, 420],
      [-780, 490],
      [780, 490],
    ].map((spot) => columnStand(random, spot, 11)),
    motes(random, 130, EVERYWHERE, '#ff9a3a'),
  ]),
];
