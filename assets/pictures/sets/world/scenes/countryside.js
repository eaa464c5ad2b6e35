// Backdrops of the woods and the open road.

import { LAMPLIGHT } from '../../../toolkit/colour.js';
import { lanternBearer } from '../../../toolkit/lantern-bearer.js';
import { glow } from '../../../toolkit/light.js';
import { linear } from '../../../toolkit/paint.js';
import { flock } from '../../../toolkit/scenery.js';
import { outline, path } from '../../../toolkit/svg.js';
import { inn, tent, tollhouse, townHouse, wagon } from '../models/houses.js';
import { trollBridge } from '../models/monuments.js';
import { oak, rocks } from '../models/nature.js';
import {
  barrels,
  campfire,
  crates,
  fence,
  garland,
  lampPost,
  signpost,
  well,
} from '../models/props.js';
import {
  bothSides,
  cliff,
  ferns,
  framingFirs,
  framingOaks,
  land,
  meadow,
  mist,
  mountains,
  road,
  sky,
} from './layers.js';
import { backdrop, BOTTOM, EDGE, stand } from './stage.js';

const woods = (stage) => [
  land(stage, { y: 520, nearness: 0.2, dish: 70, rise: 26, wood: 'oaks', trees: 50 }),
  mist(stage, 540, 0.45),
  land(stage, { y: 560, nearness: 0.44, dish: 30, wood: 'oaks', trees: 110 }),
  mist(stage, 575, 0.3),
];

const STREAM = 'M300 608Q300 650 470 670T620 770Q700 850 1070 880V740Q820 740 740 690T440 608Z';

function crossroads(stage) {
  const brush = stage.brush();
  return [
    sky(stage, { y: 350, starry: 120 }),
    mountains(stage, { tall: 300, y: 530 }),
    woods(stage),
    bothSides(() =>
      [200, 300, 520, 610, 880].map((x) =>
        stand(x, 585, 2 + x / 260, oak(stage.brush(0.55, 0.78))),
      ),
    ),
    meadow(stage),
    road(stage, [-130, 584], 420, 60),
    road(stage, [130, 584], -420, -60),
    path(STREAM, linear([stage.low, stage.middle, stage.top]), outline(stage.low, 1.5)),
    glow(390, 630, 130, stage.light, 0.7, 22),
    stand(370, 612, 2.1, trollBridge(brush)),
    stand(-380, 615, 2.7, tollhouse(brush)),
    bothSides(() => stand(290, 740, -2.6, lampPost(brush))),
    stand(-530, 628, 1.6, barrels(brush)),
    stand(0, 612, 4.4, signpost(brush), brush.lantern(-13, -26, 0.5)),
    framingOaks(stage),
    ferns(stage),
  ];
}

function coachingInn(stage) {
  const brush = stage.brush(0.66, 0.44);
  return [
    sky(stage, { x: 330, y: 250, radius: 80 }),
    mountains(stage, { tall: 250, gap: 200 }),
    land(stage, { y: 565, nearness: 0.5, wood: 'oaks', trees: 100 }),
    meadow(stage, 580, LAMPLIGHT),
    road(stage, [-20, 604], 60),
    bothSides(() => stand(420, 600, 2, fence(brush, 320))),
    stand(-20, 590, 2.5, inn(brush)),
    stand(-470, 650, 1.9, wagon(brush)),
    stand(480, 650, 1.9, well(brush)),
    stand(250, 630, 1.5, barrels(brush)),
    stand(-250, 690, 2.6, lampPost(brush)),
    framingFirs(stage),
    ferns(stage),
  ];
}

function wayfarers(stage) {
  const brush = stage.brush(0.66, 0.3);
  return [
    sky(stage, { y: 250, radius: 85 }),
    mountains(stage, { tall: 240 }),
    land(stage, { y: 550, nearness: 0.5, wood: 'oaks', trees: 90 }),
    meadow(stage, 560, '#ff9a3a'),
    stand(-135, 565, 1.9, tent(brush)),
    stand(145, 565, 1.7, wagon(brush, { body: '#2f6cc4' })),
    stand(-390, 630, 3, wagon(brush, { body: '#c02c48' })),
    stand(410, 630, -3, wagon(brush, { body: '#1fa08a' })),
    stand(0, 650, 2.6, campfire(brush)),
    bothSides(() => stand(0, 0, 2.4, garland(brush, [100, 175], [320, 110]))),
    stand(0, 0, 2.4, garland(brush, [-300, 95], [300, 95], { sag: 50 })),
    framingOaks(stage),
    ferns(stage),
  ];
}

function campsite(stage) {
  const brush = stage.brush(0.7, 0.4);
  return [
    sky(stage, { x: -220, y: 220, radius: 70, starry: 520, clouds: 5 }),
    mountains(stage, { gap: -200, snow: 0.6 }),
    land(stage, { y: 565, nearness: 0.6, wood: 'firs', trees: 120 }),
    meadow(stage, 575, '#ff9a3a'),
    stand(300, 612, 3.4, tent(brush, { cloth: '#b8483c' })),
    stand(500, 630, 1.8, crates(brush)),
    stand(-450, 630, 2.6, rocks(brush)),
    stand(0, 655, 2.5, campfire(brush)),
    lanternBearer({ x: -260, y: 640, scale: 1.05 }),
    framingFirs(stage),
    ferns(stage),
  ];
}

function dawn(stage) {
  const far = stage.brush(0.4, 0.55);
  const outlook = [
    [-EDGE, 590],
    [-700, 610],
    [-480, 596],
    [-290, 604],
    [-250, 640],
    [-280, 700],
    [-190, 790],
    [-120, BOTTOM],
    [-EDGE, BOTTOM],
  ];
  return [
    sky(stage, {
      x: 60,
      y: 440,
      radius: 125,
      starry: 30,
      clouds: 10,
      wash: glow(60, 500, 1700, '#ff7a5a', 1, 460),
    }),
    mountains(stage, { gap: 60, snow: 0.6 }),
    flock(stage.random, 9, [150, 220, 300, 90], stage.tone(0.7), 1.3),
    land(stage, { y: 575, nearness: 0.22, wood: 'firs', trees: 36 }),
    [210, 265, 320, 380, 440].map((x) =>
      stand(x, 600 + stage.random.spread(8), 0.62, townHouse(far)),
    ),
    glow(60, 590, 900, '#ffb860', 0.6, 130),
    land(stage, { y: 660, nearness: 0.42, rise: 30, wood: 'oaks', trees: 56 }),
    mist(stage, 700, 0.4),
    land(stage, { y: 780, nearness: 0.66, rise: 30, wood: 'firs', trees: 110 }),
    cliff(stage, outlook, 0.8),
    lanternBearer({ x: -380, y: 604, scale: 1.2 }),
    framingFirs(stage),
    ferns(stage),
  ];
}

export const pictures = [
  backdrop('scenes/crossroads', { sky: 'wood' }, crossroads),
  backdrop('scenes/inn', { sky: 'dusk' }, coachingInn),
  backdrop('scenes/wayfarers', { sky: 'hex' }, wayfarers),
  backdrop('scenes/campsite', { sky: 'night' }, campsite),
  backdrop('scenes/dawn', { sky: 'dawn' }, dawn),
];
