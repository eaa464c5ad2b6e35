// Backdrops of the tarns, the marsh and the coast.

import { glow, motes } from '../../../toolkit/light.js';
import { flock } from '../../../toolkit/scenery.js';
import { times } from '../../../toolkit/svg.js';
import { floatingLamp } from '../../../toolkit/water.js';
import { block, PLANK, STONE, TIMBER } from '../models/brush.js';
import { gabledHouse, hut, rowingBoat, ship, townHouse } from '../models/houses.js';
import { GHOSTLIGHT, lighthouse, MAGELIGHT, mageTowers } from '../models/monuments.js';
import { crag, deadTree, reeds } from '../models/nature.js';
import { barrels, crates, garland, lampPost } from '../models/props.js';
import {
  bothSides,
  cliff,
  ferns,
  framingFirs,
  land,
  mist,
  mountains,
  overWater,
  silhouettes,
  sky,
} from './layers.js';
import { backdrop, EDGE, stand } from './stage.js';

const SHORE = 600;

/** Planks on piles, `length` long, that run to the right. */
function jetty(brush, length) {
  const piles = times(Math.floor(length / 24) + 1, (pile) => `M${pile * 24} 0v-22`);
  return [
    brush.beam(piles.join(''), TIMBER, 3),
    brush.face(block(length / 2, -12, length + 8, 4), PLANK, 'boards'),
  ];
}

/** A row of houses from `left` to `right`, whose feet follow `level(x)`. */
function street(brush, [left, right], scale, level) {
  return times(Math.round((right - left) / (scale * 84)) + 1, (_, share) => {
    const x = left + (right - left) * share;
    return stand(x, level(x), scale * brush.random.between(0.9, 1.1), townHouse(brush));
  });
}

const floatingLamps = ({ random }, count) =>
  times(count, (_, near) =>
    floatingLamp([random.spread(560), SHORE + 20 + near * 190, 8 + near * 13]),
  );

/** The tower that holds the village's great lantern. */
const lanternTower = (brush) => [
  brush.rounded('M-24 0L-18-104H18L24 0Z', STONE, 'masonry'),
  [-50, -80].map((y) => brush.window(0, y)),
  brush.shine(0, -128, 130, 0.8),
  brush.lantern(0, -162, 3.2),
  brush.face(block(0, -100, 48, 8), STONE),
];

const village = (stage) => {
  const [far, near] = [stage.brush(0.55, 0.62), stage.brush(0.7, 0.5)];
  return overWater(
    stage,
    { y: SHORE },
    sky(stage, { x: -300, y: 250, radius: 72 }),
    mountains(stage, { gap: -260, tall: 370 }),
    land(stage, { y: 540, nearness: 0.56, wood: 'firs', trees: 70 }),
    street(far, [-330, 470], 0.95, (x) => 528 + Math.abs(x - 60) * 0.06),
    stand(60, 560, 2, lanternTower(near)),
    street(near, [-520, -60], 1.25, () => 588),
    street(near, [180, 560], 1.25, () => 588),
    stand(60, 590, 1.2, gabledHouse(near)),
    near.face(block(0, SHORE + 2, 1300, 14), STONE, 'masonry'),
    [-600, -350, -130, 130, 370, 610].map((x) => stand(x, 592, 1.3, lampPost(near))),
  );
};

const tarnwick = (stage) => [
  village(stage),
  floatingLamps(stage, 14),
  stand(-260, 700, 2, rowingBoat(stage.brush())),
  framingFirs(stage),
  ferns(stage),
];

const darkTarnwick = (stage) => [
  village(stage),
  [-420, -60, 360].map((x) => glow(x, 590, 420, GHOSTLIGHT, 0.3, 60)),
  flock(stage.random, 10, [-120, 150, 420, 110], stage.dark, 1.3),
  stand(-260, 700, 2, rowingBoat(stage.brush())),
  framingFirs(stage),
  ferns(stage, GHOSTLIGHT),
];

function council(stage) {
  const island = [
    [-470, 604],
    [-410, 570],
    [-360, 548],
    [-120, 544],
    [120, 546],
    [360, 548],
    [420, 574],
    [480, 604],
  ];
  return [
    overWater(
      stage,
      { y: SHORE },
      sky(stage, { y: 270, radius: 135, starry: 480 }),
      mountains(stage, { snow: 0.6, tall: 380 }),
      land(stage, { y: 592, nearness: 0.55, dish: 50, wood: 'firs', trees: 46 }),
      stand(0, 548, 2.15, mageTowers(stage.brush(0.7))),
      cliff(stage, island),
    ),
    floatingLamps(stage, 7),
    stand(300, 690, -1.7, rowingBoat(stage.brush())),
    motes(stage.random, 40, [-420, 120, 840, 400], MAGELIGHT),
    framingFirs(stage),
    ferns(stage, MAGELIGHT),
  ];
}

function porthaven(stage) {
  const [far, near] = [stage.brush(0.45, 0.6), stage.brush(0.7, 0.46)];
  const headland = [
    [-EDGE, 300],
    [-800, 330],
    [-560, 400],
    [-340, 480],
    [-160, 604],
    [-EDGE, 604],
  ];
  const point = [
    [340, 604],
    [400, 556],
    [520, 546],
    [640, 570],
    [820, 520],
    [EDGE, 470],
    [EDGE, 604],
  ];
  return [
    overWater(
      stage,
      { y: SHORE, sun: 130 },
      sky(stage, { x: 130, y: 470, radius: 115, starry: 60, clouds: 10 }),
      cliff(stage, headland, 0.45),
      street(far, [-1020, -520], 0.95, (x) => 560 + x * 0.2),
      street(far, [-1000, -350], 1.15, (x) => 555 + x * 0.06),
      street(near, [-1000, -220], 1.4, () => 584),
      near.face(block(-610, SHORE + 2, 920, 20), STONE, 'masonry'),
      stand(470, 556, 2.1, lighthouse(near)),
      cliff(stage, point),
      stand(290, SHORE, 0.6, ship(far)),
      stand(-10, SHORE + 2, 2.1, ship(near, { sail: '#ffc890' })),
    ),
    flock(stage.random, 8, [-160, 190, 420, 110], stage.light, 1.3),
    stand(-EDGE, 790, 3.4, jetty(near, 190)),
    stand(-560, 738, 2, barrels(near)),
    stand(-440, 738, 3, lampPost(near)),
    silhouettes(stage, crag, { sparks: null }),
  ];
}

function neem(stage) {
  const [far, near] = [stage.brush(0.35, 0.72), stage.brush(0.7, 0.46)];
  const willow = (brush) => deadTree(brush, { moss: '#6aa44c' });
  return [
    overWater(
      stage,
      { y: SHORE },
      sky(stage, { x: 130, y: 270 }),
      land(stage, { y: 565, nearness: 0.18, wood: 'oaks', trees: 70 }),
      [-880, -640, -230, 250, 620, 900].map((x) => stand(x, 590, 3.6, willow(far))),
      [-520, -190, 170, 540].map((x) => stand(x, 590, 1.6, hut(far))),
      mist(stage, 575, 0.6),
      stand(-440, SHORE, 2.6, jetty(near, 340)),
      stand(-360, SHORE, 2.7, hut(near)),
      stand(370, SHORE, -2.5, hut(near)),
      stand(-20, SHORE, 3.5, hut(near)),
      stand(0, 0, 2, garland(near, [-180, 178], [-10, 150]), garland(near, [-10, 150], [185, 186])),
    ),
    stand(210, 700, 2.2, rowingBoat(near)),
    mist(stage, 660, 0.25),
    bothSides(() => stand(830, 880, 10, willow(stage.brush(1, 0.85)))),
    silhouettes(stage, reeds, { count: 16, scale: 6.5, sparks: '#c8ff8a' }),
  ];
}

function landing(stage) {
  const brush = stage.brush(0.75, 0.5);
  const west = [
    [-EDGE, 110],
    [-780, 150],
    [-600, 230],
    [-520, 330],
    [-540, 420],
    [-420, 540],
    [-330, 604],
    [-EDGE, 604],
  ];
  const east = [
    [470, 604],
    [540, 500],
    [560, 390],
    [680, 300],
    [860, 270],
    [EDGE, 190],
    [EDGE, 604],
  ];
  return [
    overWater(
      stage,
      { y: SHORE, sun: 60 },
      sky(stage, { x: 60, y: 330, radius: 110, starry: 460 }),
      land(stage, { y: 605, nearness: 0.3, dish: 260, wood: 'firs', trees: 40 }),
      cliff(stage, west),
      cliff(stage, east),
      stand(230, SHORE + 4, -2.5, ship(brush, { sail: '#a51f35' })),
    ),
    stand(-720, 680, 3, jetty(brush, 200)),
    stand(-450, 634, 2.3, gabledHouse(brush, { roof: '#3f5ca4' })),
    stand(-290, 634, 1.7, crates(brush)),
    stand(-205, 634, 1.4, barrels(brush)),
    stand(-140, 634, 2.6, lampPost(brush)),
    stand(20, 700, 2.2, rowingBoat(brush)),
    silhouettes(stage, crag, { scale: 6 }),
  ];
}

export const pictures = [
  backdrop('scenes/tarnwick', { sky: 'dusk', seed: 'village' }, tarnwick),
  backdrop(
    'scenes/tarnwick-dark',
    { sky: 'storm', seed: 'village', lamplight: null },
    darkTarnwick,
  ),
  backdrop('scenes/council', { sky: 'night' }, council),
  backdrop('scenes/porthaven', { sky: 'rose' }, porthaven),
  backdrop('scenes/neem', { sky: 'bog' }, neem),
  backdrop('scenes/landing', { sky: 'deep' }, landing),
];
