// The title screen's backdrop: sunset over the tarn. It is drawn with x = 0 in the middle, and
// all that matters lies within 600 of that, which is what a 4:3 window shows.

import { LAMPLIGHT, mix } from '../toolkit/colour.js';
import { rim } from '../toolkit/filters.js';
import { lanternBearer } from '../toolkit/lantern-bearer.js';
import { glow, grain, motes, vignette } from '../toolkit/light.js';
import { linear } from '../toolkit/paint.js';
import {
  cloud,
  flock,
  frond,
  hill,
  peak,
  pineShape,
  ridge,
  roseWindow,
  stars,
  tower,
} from '../toolkit/scenery.js';
import { polygon } from '../toolkit/shapes.js';
import { circle, clip, ellipse, group, line, path, place, rect, times } from '../toolkit/svg.js';
import { floatingLamp, RIPPLES } from '../toolkit/water.js';

const [WIDTH, HEIGHT] = [2100, 900];
const EDGE = WIDTH / 2 + 12;
const HORIZON = 640;
const SUN = { x: 0, y: 540, radius: 105 };
const SUNLIGHT = '#ffa878';
const CASTLE_STONE = '#2a2258';
const NEAR_BLACK = '#100d28';

/** x, y and reach. */
const CLOUDS = [
  [-560, 330, 200],
  [560, 250, 220],
  [-330, 440, 150],
  [250, 440, 120],
  [-830, 210, 190],
  [800, 370, 170],
  [-110, 520, 85],
  [130, 492, 70],
  [-940, 420, 130],
  [960, 170, 140],
];
/** x, reach and height. */
const FAR_PEAKS = [
  [-940, 300, 340],
  [930, 320, 360],
  [-710, 280, 250],
  [720, 280, 270],
  [-470, 300, 300],
  [500, 330, 310],
  [-260, 190, 185],
  [250, 160, 140],
];
const NEAR_PEAKS = [
  [-860, 260, 200],
  [860, 260, 180],
  [-610, 260, 185],
  [-360, 190, 115],
  [650, 260, 190],
  [-175, 120, 52],
  [170, 110, 48],
];
/** x, width and height. */
const KEEP_TOWERS = [
  [395, 36, 190],
  [348, 26, 132],
  [442, 28, 146],
  [480, 22, 92],
];
const WALL_TOWERS = [
  [296, 30, 84],
  [516, 30, 72],
  [340, 20, 50],
  [456, 22, 52],
];
/** x, y and size. */
const FLOATING_LAMPS = [
  [215, 716, 15],
  [330, 770, 22],
  [-200, 690, 11],
  [440, 706, 12],
  [-235, 790, 19],
  [600, 742, 14],
  [110, 668, 8],
];

function sky(random) {
  const bands = [
    ['#12143f', 1, 0],
    ['#2f2a72', 1, 0.3],
    ['#8a3f7f', 1, 0.58],
    ['#f0805a', 1, 0.8],
    ['#ffd58a', 1, 1],
  ];
  const clouds = CLOUDS.map(([x, y, reach]) => {
    const colour = mix('#3f2f7a', '#e07a70', (y - 200) / 340);
    return cloud(random, {
      x,
      y,
      reach,
      colour,
      light: mix('#d8688a', '#ffe0a0', (y - 200) / 300),
    });
  });
  return [
    rect(-EDGE, -12, 2 * EDGE, HORIZON + 14, linear(bands)),
    stars(random, 380, [-EDGE, 0, 2 * EDGE, 340]),
    roseWindow(random, { ...SUN, colour: '#ffdf9a', panes: 36, rings: 9, strength: 0.6 }),
    glow(SUN.x, SUN.y, 560, '#ffc070', 0.8, 380),
    circle(SUN.x, SUN.y, SUN.radius, linear(['#fffbe6', '#ffd98a'])),
    clouds,
    flock(random, 7, [-250, 415, 170, 60], CASTLE_STONE),
  ];
}

function mountains(random) {
  const range = (peaks, colours) =>
    peaks.map(([x, reach, height]) =>
      peak(random, { x, y: HORIZON, reach, height, facing: -Math.sign(x), ...colours }),
    );
  const shore = (left, right) => {
    const skyline = ridge(random, { left, right, y: HORIZON, rise: 8, detail: 7 }).map(([x, y]) => [
      x,
      Math.min(HORIZON, y - (Math.abs(x) - 140) * 0.075),
    ]);
    const colours = { colour: '#33296a', foot: '#4a3478', light: '#f09a80' };
    return hill(random, skyline, { bottom: HORIZON + 2, trees: 36, ...colours });
  };
  return [
    range(FAR_PEAKS, { colour: '#5d3f8a', light: '#ffb890', haze: '#e0837a' }),
    range(NEAR_PEAKS, { colour: '#3d3078', light: '#d9788a', haze: '#a8588a' }),
    glow(0, HORIZON - 10, 1200, '#ffc58a', 0.55, 46),
    shore(-EDGE, -140),
    shore(150, EDGE),
  ];
}

function castle(random) {
  const towers = (list, y, colour, roof) =>
    list.map(([x, width, height]) =>
      tower(random, { x, y, width, height, colour, roof, light: SUNLIGHT }),
    );
  const arches = times(5, (index) => `h-11V${618 + index * 2}a14 17 0 0 0-28 0V642`).join('');
  const bridgeLamp = (x, y) => [glow(x, y, 14, LAMPLIGHT), circle(x, y, 2, '#fff0b3')];
  return [
    glow(390, 480, 220, '#ffb070', 0.35),
    towers(KEEP_TOWERS, 580, '#372964', '#3a4a94'),
    path(`M290 600V528${'v-8h8v8h8'.repeat(14)}V600Z`, CASTLE_STONE),
    path('M360 540V490L395 455L430 490V540Z', CASTLE_STONE, { filter: rim(SUNLIGHT, 2, 1) }),
    glow(395, 497, 36, LAMPLIGHT),
    circle(395, 497, 12, '#ffd98a'),
    line('M383 497h24M395 485v24M386 488l18 18M404 488l-18 18', CASTLE_STONE, 1.5),
    towers(WALL_TOWERS, 596, CASTLE_STONE, '#2c3a80'),
    path(`M85 596Q180 584 280 578V642${arches}Z`, CASTLE_STONE, { filter: rim(SUNLIGHT, 1, 2) }),
    times(5, (index) => bridgeLamp(130 + index * 35, 586 - index * 3)),
    towers([[92, 20, 52]], 636, CASTLE_STONE, '#2c3a80'),
    path('M52 643l14-11l20-4l24 3l16 12z', CASTLE_STONE, { filter: rim(SUNLIGHT, 1, 1.5) }),
  ];
}

function castleRock(random) {
  const skyline = [
    [230, 642],
    [252, 612],
    [272, 604],
    [284, 580],
    [360, 586],
    [430, 578],
    [530, 584],
    [560, 606],
    [600, 616],
    [640, 642],
  ];
  const crags = times(14, (index) => {
    const [x, y] = [
      275 + index * 21 + random.spread(4),
      592 + Math.abs(index - 6) * 2 + random.between(0, 8),
    ];
    const corners = [
      [x, y],
      [x + random.between(10, 20), y + 4],
      [x + random.between(4, 12), y + random.between(22, 40)],
      [x - 6, y + 20],
    ];
    return path(
      polygon(corners),
      linear([
        ['#b8608a', 0.5],
        ['#5d3f8a', 0],
      ]),
    );
  });
  const fir = (left, right, height) =>
    pineShape(
      random,
      random.between(left, right),
      random.between(626, 638),
      height * random.between(0.45, 1),
    );
  const firs = [...times(34, () => fir(440, 680, 62)), ...times(9, () => fir(250, 340, 40))];
  return [
    hill(random, skyline, {
      bottom: 644,
      colour: '#221b4c',
      foot: '#1d1844',
      light: SUNLIGHT,
      trees: 30,
    }),
    crags,
    path(firs.join(''), '#191440', { filter: rim('#c8688a', 1, 1) }),
  ];
}

/** The far shore again, upside down and broken by ripples. */
function tarn(random, farShore) {
  const water = (fill) => rect(-EDGE, HORIZON, 2 * EDGE, HEIGHT - HORIZON + 12, fill);
  const reflection = group({ transform: `translate(0 ${HORIZON * 1.8}) scale(1 -.8)` }, farShore);
  const glitter = times(130, () => {
    const near = random.next() ** 1.6;
    const x = random.spread(random.between(0, 60 + near * 420));
    const fillOpacity = random.between(0.2, 0.85) * (1 - near * 0.7);
    return ellipse(
      x,
      HORIZON + 3 + near * 230,
      random.between(8, 46),
      random.between(0.5, 1.3),
      '#ffe0a0',
      { fillOpacity },
    );
  });
  return [
    clip(
      `M${-EDGE} ${HORIZON}H${EDGE}V${HEIGHT + 12}H${-EDGE}Z`,
      water('#2f2a72'),
      group({ filter: RIPPLES }, reflection),
      glow(0, 750, 260, '#ff7a30', 1, 150),
      water(
        linear([
          ['#7a3070', 0.2],
          ['#3a1658', 0.66],
          ['#0b1030', 0.92],
        ]),
      ),
      glow(0, 690, 210, '#ff9a40', 0.85, 190),
      glow(0, 646, 120, '#ffe9a0', 0.9, 60),
      glitter,
    ),
    glow(0, HORIZON + 2, 1000, '#ffd0a0', 0.5, 12),
    FLOATING_LAMPS.map(floatingLamp),
  ];
}

function nearShore(random) {
  const firs = (list, colour, side) => {
    const d = list.map((tree) => pineShape(random, ...tree)).join('');
    return path(d, colour, { filter: rim('#b8608a', 2 * side, 1, 0.7) });
  };
  const headland = [
    [-EDGE, 716],
    [-860, 732],
    [-680, 724],
    [-570, 738],
    [-500, 728],
    [-380, 732],
    [-330, 742],
    [-348, 770],
    [-310, 800],
    [-320, 830],
    [-240, 870],
    [-150, 912],
  ];
  const bank = ridge(random, { left: 260, right: EDGE, y: 915, rise: 14 }).map(([x, y]) => [
    x,
    y - (x - 260) * 0.2,
  ]);
  return [
    firs(
      [
        [-650, 760, 430],
        [-560, 770, 260],
        [-880, 760, 520],
      ],
      '#1c1844',
      -1,
    ),
    firs(
      [
        [690, 850, 420],
        [610, 860, 240],
        [890, 820, 500],
      ],
      '#1c1844',
      1,
    ),
    firs(
      [
        [-775, 820, 700],
        [-1010, 840, 800],
      ],
      NEAR_BLACK,
      -1,
    ),
    firs(
      [
        [790, 870, 680],
        [1020, 860, 790],
      ],
      NEAR_BLACK,
      1,
    ),
    hill(random, headland, { bottom: 914, colour: '#1a1538', foot: NEAR_BLACK, light: SUNLIGHT }),
    hill(random, bank, { bottom: 940, colour: NEAR_BLACK, light: '#c8688a' }),
  ];
}

function ferns(random) {
  const fern = (left, right) =>
    frond({
      x: random.between(left, right),
      y: random.between(895, 935),
      length: random.between(90, 180),
      angle: random.between(-130, -50),
      bend: random.spread(5),
      colour: mix('#0b081e', '#28205c', random.between(0, 0.7)),
    });
  return [
    group(
      { filter: rim('#8a4a80', 1, 1.5, 0.8) },
      times(34, () => fern(-EDGE, -330)),
      times(26, () => fern(430, EDGE)),
    ),
    motes(random, 44, [-EDGE, 620, 820, 260], '#ffc860', 1.2),
    motes(random, 36, [300, 650, 750, 230], '#ffc860', 1.2),
  ];
}

function drawBackdrop(random) {
  const farShore = [sky(random), mountains(random), castle(random), castleRock(random)];
  const scene = [
    farShore,
    tarn(random, farShore),
    nearShore(random),
    lanternBearer({ x: -430, y: 733 }),
    ferns(random),
  ];
  return place(
    { scale: 2 / 3 },
    place({ x: WIDTH / 2 }, scene),
    vignette(WIDTH, HEIGHT, '#07040f', 0.35),
    grain(WIDTH, HEIGHT),
  );
}

export const pictures = [
  { name: 'title/backdrop', size: [1400, 600], density: 1.5, opaque: true, draw: drawBackdrop },
];
