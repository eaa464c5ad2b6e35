// The settings of the local maps that lie by water. Here y runs down.

import { glow } from '../../../toolkit/light.js';
import { contains, flatten } from '../../../toolkit/polygons.js';
import { times } from '../../../toolkit/svg.js';
import { block, oval } from '../models/brush.js';
import {
  gabledHouse,
  hut,
  longHouse,
  rowingBoat,
  ship,
  tent,
  townHouse,
} from '../models/houses.js';
import { lighthouse, MAGELIGHT, mageTowers } from '../models/monuments.js';
import { bush, crag, deadTree, fir, oak, reeds, rocks } from '../models/nature.js';
import { barrels, crates } from '../models/props.js';
import { built, localMap } from './painter.js';
import {
  bluff,
  decking,
  EVERYWHERE,
  flowers,
  grownShape,
  lilies,
  mosaic,
  openWater,
  paving,
  soil,
  surf,
  track,
} from './terrain.js';

/** Tells whether a point lies in the shape `d`. */
function within(d) {
  const rings = flatten(d, 20);
  return (point) => rings.some((ring) => contains(ring, point));
}

function council(random, { walkable }) {
  const terrace = 'M-720-320H-470Q-480-200-570-150T-720-60ZM720-320V-60Q640-90 570-150T470-320Z';
  const keep = oval(0, -150, 290, 96);
  const island =
    grownShape(
      random,
      walkable.filter(([, y]) => y < 200),
    ) +
    keep +
    terrace;
  const roads =
    'M0 190V-100M-100 20Q-200 0-255-35Q-330 30-285 85Q-190 170 0 150Q190 170 285 85Q330 30 255-35Q200 0 100 20';
  return {
    ground: [
      openWater(random, '#1f4a94'),
      lilies(random, EVERYWHERE, 90),
      surf(island),
      bluff(island, '#7470a8', 20),
      soil(random, island, '#3f8478'),
      flowers(random, island, ['#d8ffff', '#f8b8ff']),
      track(random, roads, '#9c98c0', 30),
      paving(random, oval(0, 40, 150, 100), '#9490c0'),
      mosaic(random, [0, 50], 108, ['#6a35a8', '#2c55b8', '#3fc6d9']),
      decking(
        random,
        [
          [-36, 196],
          [36, 196],
          [36, 330],
          [-36, 330],
        ],
        block(0, 330, 100, 150),
      ),
    ],
    buildings: [
      built(mageTowers, 0, -106, 156, 0.86),
      built(rowingBoat, 100, 268, 0, 1.2),
      built(rowingBoat, -500, 110, 0, 1.2),
    ],
    lamps: [
      [-62, 208],
      [48, 208],
      [-392, 10],
      [386, 10],
    ],
    wilds: [
      { models: [fir], spacing: 42, where: within(keep + terrace) },
      { models: [rocks], spacing: 230, half: 0, where: ([x, y]) => Math.abs(x) > 440 && y > -40 },
    ],
    sparks: MAGELIGHT,
  };
}

function porthaven(random, { walkable }) {
  const quay = 'M-720-320H720V104H385L250 112H-200L-385 104H-720Z';
  const street = (y) =>
    times(15, (house) =>
      built(townHouse, (house - 7) * 98 + random.spread(5), y - random.between(0, 8), 42),
    );
  const wharf = [-640, -545, -445, 445].map((x) => built(townHouse, x, -30, 42));
  return {
    roads: 'M-720 10H-380',
    ground: [
      openWater(random, '#1f74a0'),
      surf(quay),
      bluff(quay, '#8e8cb0', 22),
      paving(random, quay, '#a4949c'),
      mosaic(random, [20, 10], 84, ['#2c55b8', '#f6f0e4', '#1f7f86']),
      decking(random, walkable, block(25, 250, 480, 136)),
    ],
    buildings: [
      ...street(-250),
      ...street(-192).map((house) => ({ ...house, x: house.x + 48 })),
      ...street(-134),
      ...wharf,
      built(lighthouse, 580, 84, 26, 1.25),
      built(ship, 15, 280, 0, 1.1),
      built(ship, -480, 270, 0, 1.15),
      built(rowingBoat, 310, 200, 0, 1.2),
      built(rowingBoat, -262, 190, 0, 1.2),
      built(crates, 425, 90, 30),
      built(barrels, -425, 96, 28),
      built(crates, -560, 90, 30),
    ],
    lamps: [
      [-212, 224],
      [254, 224],
      [-394, -20],
      [390, 10],
    ],
    wilds: [],
    dusk: '#38246a',
  };
}

function neem(random, { clearing }) {
  const walk = (from, to, y) => [
    [from, y - 15],
    [to, y - 15],
    [to, y + 15],
    [from, y + 15],
  ];
  const willow = (brush) => deadTree(brush, { moss: '#6aa44c' });
  const cypress = (brush) => oak(brush, { leaves: ['#23785a', '#3f8a54', '#5a8a44'] });
  return {
    roads: 'M-720 28H-380',
    ground: [
      openWater(random, '#1f6c74'),
      lilies(random, EVERYWHERE, 260),
      surf(clearing),
      bluff(clearing, '#6a5438', 8),
      soil(random, clearing, '#648444'),
      track(
        random,
        'M-350 28Q-180 4-40 28T250 22Q330 60 280 140Q150 196 20 168Q-130 200-235 150Q-290 90-255-35M20 168Q0 80 10 28T0-120M240-45L250 22',
        '#94804c',
        30,
      ),
      decking(random, walk(-730, -340, 28), block(-530, 70, 420, 80)),
    ],
    buildings: [
      built(hut, 0, -132, 38, 1.65),
      built(hut, -125, -142, 38, 1.25),
      built(hut, 130, -146, 38, 1.25),
      built(hut, -290, -172, 38, 1.1),
      built(hut, 310, -172, 38, 1.1),
      built(hut, 470, 20, 38, 1.3),
      built(hut, -480, -20, 38, 1.3),
      built(rowingBoat, 10, 272, 30, 1.2),
      built(rowingBoat, -470, 130, 30, 1.2),
    ],
    lamps: [
      [-386, -10],
      [384, 90],
      [-210, 238],
      [190, 238],
    ],
    wilds: [
      {
        models: [willow, cypress],
        spacing: 84,
        height: 70,
        where: ([x, y]) => Math.hypot(x, y * 1.5) > 620 || y < -262,
      },
      { models: [reeds], spacing: 72, height: 22, half: 0 },
    ],
    dusk: '#0c2a34',
    sparks: '#c8ff8a',
  };
}

function landing(random, { walkable }) {
  const roads = 'M-720-70Q-520-10-360-15T-120 30T138 90';
  const beach =
    'M-720-320H330Q420-220 378-110T345 10Q290 62 180 102L100 124Q-60 172-250 188Q-380 170-440 140T-720 170Z';
  const turf = 'M-720-320H300Q370-240 300-180T60-150T-180-140T-400-60T-500 80T-720 110Z';
  const farBank = 'M500-320H720V-20Q620-40 560-130T500-320Z';
  const shore = beach + farBank;
  const wooded = within(turf + farBank);
  return {
    roads,
    ground: [
      openWater(random, '#146488'),
      surf(shore),
      bluff(shore, '#a08458', 5),
      soil(random, shore, '#bca070', 'grit'),
      soil(random, turf, '#2f7458'),
      track(random, roads, '#a4845c', 32),
      glow(430, 220, 260, '#c8fff4', 0.3, 90),
      decking(random, walkable, block(138, 240, 84, 140)),
    ],
    buildings: [
      built(longHouse, -60, -172, 54, 1.25),
      built(gabledHouse, 90, -150, 44, 1.15),
      built(tent, -230, -178, 40),
      built(crates, 180, -156, 30),
      built(barrels, 240, -162, 28),
      built((brush) => ship(brush, { sail: '#a51f35' }), 310, 250, 0, 1.3),
      built(rowingBoat, 50, 215, 0, 1.2),
      built(rowingBoat, -200, 222, 0, 1.2),
    ],
    lamps: [
      [92, 214],
      [-392, -44],
      [342, -30],
    ],
    wilds: [
      { models: [oak, fir, fir, crag], spacing: 48, where: wooded },
      { models: [bush], spacing: 44, height: 20, half: 11, where: wooded },
      {
        models: [rocks],
        spacing: 170,
        half: 0,
        where: ([x, y]) => y > 190 && (x < -290 || x > 480),
      },
    ],
    dusk: '#06163a',
  };
}

export const pictures = [
  localMap('council', council),
  localMap('porthaven', porthaven),
  localMap('neem', neem),
  localMap('landing', landing),
];
