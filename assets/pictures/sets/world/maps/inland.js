// The settings of the local maps that lie inland. Here y runs down.

import { glow } from '../../../toolkit/light.js';
import { line, mirrored } from '../../../toolkit/svg.js';
import { block, oval, STONE } from '../models/brush.js';
import { gabledHouse, inn, longHouse, smithy, stall, tent, wagon } from '../models/houses.js';
import {
  fortress,
  GHOSTLIGHT,
  monastery,
  palace,
  pillar,
  sentinel,
  tomb,
  trollBridge,
} from '../models/monuments.js';
import { bush, crag, deadTree, fir, oak, palm, rocks } from '../models/nature.js';
import { fence, garland, gravestone } from '../models/props.js';
import { built, localMap } from './painter.js';
import {
  bluff,
  EVERYWHERE,
  flowers,
  grownShape,
  lilies,
  mosaic,
  paving,
  soil,
  stairs,
  track,
  water,
} from './terrain.js';

const DIRT = '#c09a62';
const BLOSSOM = ['#fff6d8', '#f888b0', '#ffe04a'];

const glade = (random, clearing, colour) => [
  soil(random, EVERYWHERE, '#1f5a48'),
  soil(random, clearing, colour),
  flowers(random, clearing, BLOSSOM),
];

const forest = (where, models = [oak, oak, oak, fir]) => [
  { models, spacing: 50, where },
  { models: [bush], spacing: 40, height: 20, half: 11, where },
];

function crossroads(random, { clearing }) {
  const roads =
    'M-720 10Q-520 70-380 42T-30 45T200 40T420 60T720 20M-60-320Q-10-200-32-100T-30 60T-45 200T-20 320';
  const river =
    'M150-330Q190-220 166-130T170 40T164 180T150 330H230Q258 240 238 160T232 40T240-120T222-330Z';
  const deck = (brush) => brush.face('M-62-4Q0-22 62-4V44Q0 26-62 44Z', '#b8b0c0', 'masonry');
  const parapet = (brush) => brush.face('M-62 0Q0-18 62 0v-11Q0-29-62-11Z', STONE, 'masonry');
  return {
    roads,
    ground: [
      glade(random, clearing, '#58984c'),
      track(random, roads, DIRT),
      water(random, river, '#2a80b0'),
      lilies(random, river, 14),
    ],
    buildings: [
      built(deck, 200, 20, 0),
      built(parapet, 200, 21, 0),
      built(trollBridge, 200, 88, 0, 0.6),
    ],
    lamps: [
      [-90, -186],
      [-392, 6],
      [390, -4],
      [44, 246],
    ],
    wilds: forest(([x]) => Math.abs(x - 200) > 62),
  };
}

function coachingInn(random, { clearing }) {
  const roads = 'M-720 250Q-400 290 0 262T720 240M0 262V100';
  const rails = (brush) => fence(brush, 216);
  return {
    roads,
    ground: [
      glade(random, clearing, '#5c9448'),
      track(random, `${roads}M-255-45Q-200 20-100 20M270-40Q200 20 100 20`, DIRT, 46),
      paving(random, oval(0, 0, 205, 128), '#a08c88'),
      glow(0, -90, 230, '#ffb347', 0.5, 90),
    ],
    buildings: [
      built(inn, 0, -116, 172, 1.05),
      built(longHouse, -300, -168, 54, 1.15),
      built(gabledHouse, 300, -168, 44, 1.15),
      built(longHouse, 470, 20, 54, 1.2),
      built(wagon, -480, 200, 50),
      built(rails, -290, 238, 0),
      built(rails, 74, 238, 0),
    ],
    lamps: [
      [-62, 246],
      [48, 246],
      [-398, 40],
      [392, 90],
    ],
    wilds: forest(),
  };
}

function wayfarers(random, { clearing }) {
  const roads = 'M-720 70Q-520 0-380 30T-110 40';
  const bunting = (brush) =>
    mirrored(0, garland(brush, [0, -74], [150, -80]), garland(brush, [150, -80], [330, -104]));
  const painted = (body) => (brush) => wagon(brush, { body });
  return {
    roads,
    ground: [
      glade(random, clearing, '#4c8458'),
      track(random, roads + oval(0, 36, 95, 62), '#b88a5c', 62),
      track(random, oval(0, 36, 40, 26), '#b88a5c', 62),
    ],
    buildings: [
      built(painted('#c02c48'), 0, -132, 50, 1.35),
      built(painted('#2f6cc4'), -140, -140, 50, 1.15),
      built(painted('#1fa08a'), 140, -140, 50, 1.15),
      built(tent, -290, -172, 40, 1.15),
      built(tent, 290, -172, 40, 1.15),
      built(wagon, 460, 30, 50, 1.15),
      built(tent, -450, 170, 40, 1.15),
      built(bunting, 0, -131, 0),
    ],
    lamps: [
      [-392, -10],
      [384, 120],
      [-220, 246],
      [200, 250],
    ],
    wilds: forest(),
    dusk: '#2a1450',
  };
}

const crags = (look, where) => ({
  models: [
    (brush) => crag(brush, { width: 48, height: 78, ...look }),
    (brush) => crag(brush, { width: 36, height: 48, ...look }),
  ],
  spacing: 66,
  height: 70,
  half: 38,
  where,
});

function helm(random, { floor }) {
  const roads = 'M0 200V330';
  const lava = 'M470-330Q420-200 462-80T440 120T500 330H560Q480 200 505 110T515-90T520-330Z';
  return {
    roads,
    ground: [
      soil(random, EVERYWHERE, '#40304c', 'grit'),
      mirrored(
        0,
        water(random, lava, '#f0502a', '#8c1f32'),
        line('M494-330Q440-200 488-85T472 115T530 330', '#ffe870', 13, { strokeOpacity: 0.8 }),
        glow(480, 0, 170, '#ff7a2a', 0.6, 420),
      ),
      track(random, roads, '#7a6470', 80),
      bluff(floor, '#6a5a78', 20),
      paving(random, floor, '#7a7090', 17),
      mosaic(random, [0, 44], 105, ['#c8402a', '#e8902a', '#8c1f32']),
    ],
    buildings: [
      built(fortress, 0, -128, 196),
      built(smithy, -290, -134, 40, 1.4),
      built(smithy, 290, -134, 40, 1.4),
    ],
    lamps: [
      [-78, 226],
      [64, 226],
      [-394, 20],
      [388, 20],
    ],
    wilds: [crags({ colour: '#6a5a80' }, ([x]) => Math.abs(Math.abs(x) - 482) > 62)],
    dusk: '#2a0c2a',
    sparks: '#ff7a2a',
  };
}

function talak(random, { walkable }) {
  const roads = 'M-322 205Q-290 150-230 135T0 90M0-100V-30';
  const ledge =
    grownShape(random, walkable) + 'M-720-320H720V-20Q520 30 370-20H-370Q-520 40-720-10Z';
  const snowyFir = (brush) => fir(brush, { snowy: true });
  const flags = (brush) => mirrored(0, garland(brush, [150, -70], [350, -100], { lit: false }));
  const heights = ([, y]) => y < -24;
  return {
    ground: [
      soil(random, EVERYWHERE, '#27488c', 'drifts', '#d4f3ff'),
      [-540, -150, 250, 580].map((x) => glow(x, 270, 300, '#d4f3ff', 0.7, 80)),
      bluff(ledge, '#6a7cb8', 84),
      soil(random, ledge, '#d4e4fa', 'drifts', '#ffffff'),
      track(random, roads, '#98a4cc'),
      stairs([-326, 216], 9, '#c4d0f0'),
      paving(random, oval(0, 40, 135, 88), '#98a0c4'),
      mosaic(random, [0, 40], 112, ['#c8383c', '#e8902a']),
    ],
    buildings: [built(monastery, 0, -110, 164, 1.04), built(flags, 0, -109, 0)],
    lamps: [
      [-364, 170],
      [372, 70],
      [-130, 190],
      [110, 204],
    ],
    wilds: [
      { models: [snowyFir], spacing: 54, where: heights },
      { ...crags({ colour: '#7c8cc4', cap: '#f4ffff' }, heights), spacing: 130 },
      { models: [snowyFir], spacing: 60, where: ([x, y]) => y > 190 && Math.abs(x) > 470 },
    ],
    dusk: '#14286a',
    sparks: '#f4ffff',
  };
}

function karim(random, { floor }) {
  const roads = 'M0 200V330';
  const oasis = 'M470 90Q540 30 620 80T640 190T520 200T470 90Z';
  return {
    roads,
    ground: [
      soil(random, EVERYWHERE, '#d8964c', 'drifts'),
      water(random, oasis, '#22a8b4', '#6aa44c'),
      track(random, roads, '#e8bc78', 70),
      bluff(floor, '#c8884c', 9),
      paving(random, floor, '#dcb47c', 17),
      mosaic(random, [0, 48], 118, ['#22b0b0', '#2c55b8', '#f6f0e4']),
    ],
    buildings: [
      built(palace, 0, -124, 190, 0.94),
      ...[-340, -250, 250, 340].map((x) => built(stall, x, -128, 36, 1.1)),
      built(tent, -460, -20, 40, 1.3),
      built(tent, -520, 130, 40, 1.3),
      built(tent, 470, -50, 40, 1.3),
    ],
    lamps: [
      [-72, 246],
      [58, 246],
      [-398, 60],
      [392, 60],
    ],
    wilds: [
      {
        models: [palm, palm, palm, (brush) => rocks(brush, { colour: '#c07848' })],
        spacing: 118,
        height: 70,
        where: ([x, y]) => Math.hypot(x - 560, (y - 140) * 1.2) > 115,
      },
    ],
    dusk: '#5a1f40',
  };
}

function ruinedTomb(random, { clearing }) {
  const roads = 'M0 200V330';
  return {
    roads,
    ground: [
      soil(random, EVERYWHERE, '#283450'),
      soil(random, clearing, '#4a6468'),
      track(
        random,
        'M-275-35Q-340 60-270 115Q-170 175 0 160Q170 175 270 115Q340 60 275-35',
        '#74788c',
        30,
      ),
      paving(random, block(0, 330, 124, 440), '#787c9c', 19),
      paving(random, oval(0, 50, 128, 84), '#787c9c', 19),
      mosaic(random, [0, 50], 104, ['#1fa884', '#523c94', '#1a6288']),
      glow(0, -80, 260, GHOSTLIGHT, 0.4, 100),
    ],
    buildings: [
      built(tomb, 0, -108, 182, 1.04),
      ...[-300, 300].map((x) => built(sentinel, x, -152, 24, 1.1)),
    ],
    lamps: [
      [-84, 246],
      [70, 246],
      [-394, 40],
      [386, 40],
    ],
    wilds: [
      { models: [deadTree, pillar, rocks, deadTree], spacing: 84, height: 70 },
      { models: [gravestone], spacing: 62, height: 26, half: 10 },
    ],
    dusk: '#12142e',
    lamplight: GHOSTLIGHT,
    sparks: GHOSTLIGHT,
  };
}

export const pictures = [
  localMap('crossroads', crossroads),
  localMap('inn', coachingInn),
  localMap('wayfarers', wayfarers),
  localMap('helm', helm),
  localMap('talak', talak),
  localMap('karim', karim),
  localMap('tomb', ruinedTomb),
];
