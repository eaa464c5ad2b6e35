// Backdrops of the mountains, the desert and the great works built there.

import { CRIMSON, LAMPLIGHT } from '../../../toolkit/colour.js';
import { glow, motes } from '../../../toolkit/light.js';
import { flock } from '../../../toolkit/scenery.js';
import { circle, group, times } from '../../../toolkit/svg.js';
import { arch, block, oval } from '../models/brush.js';
import { stall, tent } from '../models/houses.js';
import {
  banner,
  fortress,
  GHOSTLIGHT,
  monastery,
  palace,
  pillar,
  sentinel,
  tomb,
} from '../models/monuments.js';
import { crag, deadTree, fir, palm } from '../models/nature.js';
import {
  barrels,
  crates,
  fountain,
  furnace,
  garland,
  gravestone,
  lampPost,
} from '../models/props.js';
import { flagstones } from './interiors.js';
import {
  bothSides,
  cliff,
  dunes,
  land,
  meadow,
  mist,
  mountains,
  road,
  silhouettes,
  sky,
} from './layers.js';
import { backdrop, BOTTOM, EDGE, stand } from './stage.js';

function helm(stage) {
  const brush = stage.brush(0.75, 0.55);
  const flank = [
    [330, 600],
    [420, 470],
    [520, 420],
    [600, 280],
    [760, 210],
    [880, 90],
    [EDGE, 40],
    [EDGE, 640],
  ];
  return [
    sky(stage, { y: 250, radius: 120, starry: 80 }),
    mountains(stage, { tall: 470 }),
    bothSides(() => cliff(stage, flank, 0.62)),
    land(stage, { y: 575, nearness: 0.68, rise: 10 }),
    glow(0, 620, 700, '#ff7a2a', 0.5, 90),
    road(stage, [0, 580], -40),
    stand(0, 578, 2.4, fortress(brush)),
    bothSides(() => stand(300, 680, 1.5, furnace(brush))),
    motes(stage.random, 70, [-800, 80, 1600, 500], '#ff8a3a'),
    silhouettes(stage, crag, { scale: 8, sparks: '#ff7a2a' }),
  ];
}

function talak(stage) {
  const { random } = stage;
  const brush = stage.brush(0.3, 0.16);
  const bluff = [
    [-430, BOTTOM],
    [-330, 720],
    [-350, 600],
    [-290, 500],
    [-60, 496],
    [180, 498],
    [430, 500],
    [480, 600],
    [460, 700],
    [590, BOTTOM],
  ];
  const snowyFir = (paint) => fir(paint, { snowy: true });
  const flake = () =>
    circle(random.spread(EDGE), random.between(0, BOTTOM), random.between(1, 3.2), stage.light, {
      fillOpacity: random.between(0.3, 0.9),
    });
  return [
    sky(stage, { x: -330, y: 230, radius: 80 }),
    mountains(stage, { tall: 460, gap: -250, snow: 0.8, y: 640 }),
    land(stage, { y: 670, nearness: 0.34, rise: 30, wood: 'firs', trees: 60 }),
    mist(stage, 690, 0.8),
    cliff(stage, bluff, 0.62),
    brush.patch(`M-300 494H440l8 24${'q-20 22-38 2q-18 30-37.5-2'.repeat(10)}Z`, '#ffffff'),
    stand(70, 500, 2.1, monastery(brush)),
    stand(
      0,
      0,
      2,
      garland(brush, [-400, 215], [-100, 190], { lit: false }),
      garland(brush, [170, 190], [400, 215], { lit: false }),
    ),
    mist(stage, 790, 0.6),
    dunes(stage, 790, 2, 0.15, 0.4),
    bothSides(() =>
      [
        [620, 4],
        [960, 7],
        [790, 8.4],
      ].map(([x, scale]) => stand(x, 900, scale, snowyFir(stage.brush(0.85, 0.6)))),
    ),
    times(260, flake),
  ];
}

const framingPalms = (stage) =>
  bothSides(() =>
    [
      [760, 6],
      [990, 8.5],
    ].map(([x, scale]) => stand(x, 900, scale, palm(stage.brush(1, 0.84)))),
  );

function karim(stage) {
  const brush = stage.brush(0.3, 0.24);
  return [
    sky(stage, { y: 280, radius: 150, starry: 60, clouds: 6 }),
    dunes(stage, 520, 4, 0.02, 0.5),
    [-560, -480, 470, 550, 630].map((x) =>
      stand(x, 585, stage.random.between(1.7, 2.6), palm(stage.brush())),
    ),
    stand(0, 580, 2.25, palace(brush)),
    road(stage, [0, 588], 30),
    bothSides(() => [
      stand(230, 630, 1.4, stall(brush)),
      stand(370, 655, 1.7, stall(brush)),
      stand(530, 670, 1.8, tent(brush)),
    ]),
    framingPalms(stage),
    silhouettes(stage, crag),
  ];
}

function bazaar(stage) {
  const [far, near] = [stage.brush(0.3, 0.66), stage.brush(0.66, 0.28)];
  return [
    sky(stage, { y: 300, radius: 105 }),
    dunes(stage, 520, 2, 0.15, 0.4),
    stand(0, 540, 1.7, palace(far)),
    bothSides(() =>
      [400, 560, 760, 940].map((x) =>
        stand(x, 550, stage.random.between(2.6, 4), palm(stage.brush(0.6, 0.75))),
      ),
    ),
    flagstones(stage, 540, LAMPLIGHT),
    bothSides(() => [
      stand(190, 570, 2, stall(near)),
      stand(420, 630, 3.6, stall(near)),
      stand(800, 720, 5.6, stall(near)),
      stand(575, 700, 2, stage.random.pick([barrels, crates])(near)),
    ]),
    stand(0, 630, 1.7, fountain(near)),
    stand(0, 0, 2.2, garland(near, [-490, 90], [490, 100], { sag: 44 })),
    stand(
      0,
      0,
      3.4,
      garland(near, [-320, 5], [0, 0], { sag: 30 }),
      garland(near, [0, 0], [320, 5], { sag: 30 }),
    ),
    motes(stage.random, 50, [-EDGE, 200, 2 * EDGE, 600], '#ffc860'),
  ];
}

function ruinedTomb(stage) {
  const { random } = stage;
  const brush = stage.brush(0.7, 0.55);
  return [
    sky(stage, { y: 215, radius: 120 }),
    mountains(stage, { tall: 280 }),
    flock(random, 9, [180, 110, 380, 110], stage.dark, 1.3),
    meadow(stage, 575, GHOSTLIGHT),
    road(stage, [0, 590], 0, 70),
    bothSides(() =>
      [560, 680, 860].map((x) =>
        stand(x, 590, 2.6, pillar(brush, { height: random.between(50, 110) })),
      ),
    ),
    stand(0, 580, 2.7, tomb(brush)),
    glow(0, 600, 1100, GHOSTLIGHT, 0.3, 44),
    bothSides(() => [
      times(6, (_, near) =>
        stand(random.between(260, 640), 640 + near * 110, 1.6 + near, gravestone(brush)),
      ),
      stand(200, 690, -2.2, lampPost(brush)),
      stand(850, 880, 9.5, deadTree(stage.brush(1, 0.88))),
    ]),
    silhouettes(stage, gravestone, { count: 5, scale: 6, sparks: GHOSTLIGHT }),
  ];
}

/** One ring of the arena's wall, with its crowd. It rises towards the sides, which are nearer. */
function arenaTier(stage, y, nearness) {
  const { random } = stage;
  const brush = stage.brush(nearness, 0.58);
  const spectator = (_, share) => {
    const [x, top] = [share * 76 - 38, -104 - random.between(0, 9)];
    const cloth = random.pick([CRIMSON, '#27459a', '#1f7f86', '#e8b04a', '#38246a']);
    return [
      brush.face(arch(x, -84, 15, -84 - top), cloth),
      brush.face(oval(x, top - 4, 4.5, 5), '#d8a078'),
    ];
  };
  const bay = (index) => {
    const x = (index - 12) * 90;
    return group(
      { transform: `translate(${x} ${y - x ** 2 / 9000}) skewY(${-x / 78.5})` },
      times(6, spectator),
      brush.face(block(0, 30, 91, 118), '#d8a878', 'masonry'),
      brush.face(block(0, -80, 92, 8), '#f0cc98'),
      index % 2
        ? stand(0, -78, 1.9, banner(brush, index % 4 === 1 ? CRIMSON : '#27459a'))
        : [brush.patch(arch(0, 30, 44, 96), '#1a0d2a'), brush.lantern(0, -64, 1.3)],
    );
  };
  return times(25, bay);
}

function arena(stage) {
  const brush = stage.brush(0.7, 0.42);
  return [
    sky(stage, { y: 210, radius: 100, starry: 120 }),
    dunes(stage, 440, 1, 0.3),
    arenaTier(stage, 440, 0.3),
    arenaTier(stage, 560, 0.6),
    land(stage, { y: 585, nearness: 0.3, dish: 125, rise: 2 }),
    glow(0, 670, 760, stage.light, 0.6, 130),
    [420, 470].map((radius) => brush.stroke(oval(0, 710, radius, radius * 0.2), '#fff6d8', 4, 0.5)),
    brush.face(arch(0, 592, 190, 220), '#f0cc98', 'masonry'),
    glow(0, 520, 220, LAMPLIGHT, 0.7),
    brush.opening(arch(0, 592, 136, 190)),
    brush.stroke(
      'M-46 422v90M-23 407v105M0 402v110M23 407v105M46 422v90M-60 445H60M-68 485H68',
      '#150f24',
      5,
    ),
    bothSides(() => [stand(160, 600, 2.2, sentinel(brush)), stand(500, 690, 1.9, furnace(brush))]),
    silhouettes(stage, pillar, { count: 3, scale: 3.6 }),
  ];
}

export const pictures = [
  backdrop('scenes/helm', { sky: 'ember' }, helm),
  backdrop('scenes/talak', { sky: 'ice' }, talak),
  backdrop('scenes/karim', { sky: 'gold' }, karim),
  backdrop('scenes/bazaar', { sky: 'dusk' }, bazaar),
  backdrop('scenes/tomb', { sky: 'storm', lamplight: null }, ruinedTomb),
  backdrop('scenes/arena', { sky: 'dusk' }, arena),
];
