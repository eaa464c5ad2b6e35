// Settings in the open country.

import { CREAM, mix } from '../../toolkit/colour.js';
import { leaf } from '../../toolkit/gilt.js';
import { glow } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { landShape, pineShape } from '../../toolkit/scenery.js';
import { polar, polyline } from '../../toolkit/shapes.js';
import { circle, line, path, place, times } from '../../toolkit/svg.js';
import { BOTTOM, HORIZON, LEFT, MIDDLE, RIGHT } from '../stage.js';
import {
  bothSides,
  clouds,
  crystals,
  ferns,
  foreground,
  grass,
  ground,
  mist,
  peaks,
  rimLit,
  rocks,
  skyline,
  treeline,
} from './layers.js';
import { billows, bolt } from './weather.js';

const LAVA = '#ff8a2a';
const SAND = '#e8a050';

function trees({ random, tone }, nearness) {
  const trunk = (index) => {
    const [x, girth] = [index * 33 + random.spread(13), random.between(2, 5) + nearness * 6];
    const bole =
      `M${x - girth * 2} 240Q${x} 200 ${x - girth * 0.6} -8h${girth * 1.3}` +
      `Q${x + girth} 200 ${x + girth * 2.4} 240Z`;
    const bough =
      `M${x} ${random.between(90, 140)}` +
      `q${random.pick([-20, 20])} -20 ${random.spread(36)} -80`;
    return [path(bole, tone(nearness)), line(bough, tone(nearness), girth * 0.5)];
  };
  const foliage = () => {
    const x = random.between(-5, MIDDLE);
    const y = random.between(-5, 30 + (MIDDLE - x) * 0.48);
    return leaf(
      x,
      y,
      random.between(14, 25),
      random.between(20, 160),
      tone(nearness + random.spread(0.1)),
      0.1,
    );
  };
  return bothSides(() => [times(3, trunk), times(70, foliage)]);
}

/** A bare tree: each bough forks into two thinner ones. */
export function deadTree(random, from, { length, angle = -84, girth = length / 5, colour }) {
  if (girth < 0.8) return [];
  const to = polar(...from, length, angle);
  const knee = polar(...from, length / 2, angle + random.spread(24));
  const fork = (side) =>
    deadTree(random, to, {
      length: length * random.between(0.55, 0.78),
      angle: angle + side * random.between(14, 44),
      girth: girth * 0.6,
      colour,
    });
  return [line(`M${from}Q${knee} ${to}`, colour, girth), fork(-1), fork(1)];
}

function volcanoes({ random, tone }) {
  const cone = (x, scale) =>
    place(
      { x, y: HORIZON + 8, scale },
      times(7, (puff) =>
        circle(
          random.spread(9) - puff * 3,
          -116 - puff * 15,
          10 + puff * 3.4,
          tone(0.5 + puff * 0.04),
          { fillOpacity: 0.6 },
        ),
      ),
      glow(0, -104, 52, LAVA, 0.95),
      path(
        'M-92 0Q-34-44-15-102l9 4l8-3l12 2Q34-44 96 0Z',
        linear([tone(0.75), tone(0.5), tone(0.15)]),
      ),
      path('M14-99Q34-44 96 0H40L20-40l3-18Z', tone(0.2), { fillOpacity: 0.45 }),
      path(
        'M-15-102l9 4l8-3l12 2l-5 9l4 22l9 20l-13-18l-6-22l-7 18l2 22l-12 30l7-31l-1-26z',
        linear(['#ffe98a', LAVA, '#d82a34']),
      ),
    );
  return bothSides(() => cone(random.between(28, 52), random.between(0.75, 1.1)));
}

function lavaCracks({ random }) {
  const crack = (_, across) =>
    polyline(
      times(6, (step) => [
        MIDDLE + (across - 0.5) * (150 + step * 50) + random.spread(11),
        238 + step * 9,
      ]),
    );
  const d = times(6, crack).join('');
  return [line(d, LAVA, 5, { strokeOpacity: 0.35 }), line(d, '#ffd060', 1.3)];
}

function aurora({ random }) {
  const phase = random.between(0, 6);
  return times(52, (index, across) => {
    const foot = 88 + 22 * Math.sin(phase + across * 7);
    const colour = mix('#6dffc0', '#c88aff', Math.round(across * 4) / 4);
    const height = random.between(44, 74);
    return path(
      `M${index * 6 - 6} ${foot}h6v${-height}h-6z`,
      linear([
        [colour, 0],
        [colour, 0.45, 0.85],
        [colour, 0],
      ]),
    );
  });
}

function snowfield(stage) {
  const { tone, low, light } = stage;
  const drift = (y, shade) =>
    path(
      landShape(skyline(stage, y, 10, 0.4), BOTTOM),
      linear([mix(light, low, shade), tone(0.3), tone(0.6)]),
    );
  return [drift(HORIZON + 4, 0.5), drift(HORIZON + 24, 0.15)];
}

function dunes({ random, tone, light }) {
  return times(3, (row) => {
    const [x, y] = [random.between(20, 90), HORIZON - 16 + row * 19];
    const crest = `M${LEFT} ${y + 14}Q${x - 24} ${y + 10} ${x} ${y}`;
    return place(
      { x: row % 2 ? 300 : 0, flip: row % 2 === 1 },
      path(
        `${crest}C${x + 70} ${y + 4} 200 ${y + 34} ${RIGHT} ${y + 12}V${BOTTOM}H${LEFT}Z`,
        linear([mix(light, SAND, 0.5 + row * 0.2), tone(0.35 + row * 0.15)]),
      ),
      path(`${crest}q-10 18 22 30T${x} ${BOTTOM}H${LEFT}Z`, tone(0.35 + row * 0.12), {
        fillOpacity: 0.8,
      }),
    );
  });
}

function pyramids({ random, tone, low, light }) {
  const pyramid = (x, scale) =>
    place(
      { x, y: HORIZON, scale },
      path('M-62 0L0-72L62 0Z', linear([tone(0.42), tone(0.2)])),
      path('M0-72L62 0H16Z', linear([mix(low, light, 0.5), low])),
    );
  return bothSides(() => [
    pyramid(random.between(20, 50), random.between(0.7, 1.15)),
    pyramid(88, 0.45),
  ]);
}

function palm({ random, dark }) {
  const [x, y] = [random.between(14, 30), random.between(150, 190)];
  const blade = (index) =>
    place(
      { x, y, rotate: -50 + (index >> 1) * 34, scale: random.between(0.8, 1.1) },
      path('M0 0Q24-14 46 10l-9-5l-1 4l-7-7l-2 5l-6-7l-3 5Z', dark),
    );
  const crown = times(4, (index) => blade(index * 2));
  return [
    path(`M-2 290Q0 230 ${x - 2} ${y}h4Q8 234 10 290Z`, dark),
    crown,
    place({ x: 2 * x, flip: true }, crown),
  ];
}

function orchard(stage) {
  const { random, tone } = stage;
  const tree = (x, scale, nearness) =>
    place(
      { x, y: HORIZON + 10, scale },
      path('M-7 0Q-2-20-3-56h6Q2-20 8 0Z', tone(nearness + 0.1)),
      times(16, (index, height) =>
        circle(
          random.spread(30 - height * 16),
          -52 - height * 42,
          random.between(10, 16),
          tone(nearness + 0.08 - height * 0.16 + (index % 2) * 0.04),
        ),
      ),
    );
  return bothSides(() => [
    tree(random.between(60, 84), 0.55, 0.25),
    tree(random.between(8, 30), random.between(1, 1.3), 0.5),
  ]);
}

function flowers({ random }) {
  const flower = () => {
    const [x, y, colour] = [
      random.between(4, 76),
      random.between(232, 280),
      random.pick([CREAM, '#ff9ab8', '#ffd76a']),
    ];
    return [
      times(5, (petal) => circle(...polar(x, y, 2.6, petal * 72), 1.9, colour)),
      circle(x, y, 1.4, '#c8701e'),
    ];
  };
  return bothSides(() => times(7, flower));
}

function tallFirs(stage) {
  const { random, tone } = stage;
  const firs = () =>
    pineShape(random, random.between(-4, 10), 262, random.between(120, 165)) +
    pineShape(random, 38, 256, random.between(60, 90));
  return rimLit(
    stage,
    bothSides(() => path(firs(), tone(0.75))),
  );
}

export const WILDS = {
  forest: {
    skies: ['wood', 'bog', 'gold', 'night'],
    behind: (stage) => [trees(stage, 0.22), treeline(stage), trees(stage, 0.58), ground(stage)],
    before: ferns,
  },
  meadow: {
    skies: ['dawn', 'rose', 'wood', 'gold'],
    behind: (stage) => [clouds(stage), treeline(stage, 0), orchard(stage), ground(stage)],
    before: (stage) => [grass(stage), flowers(stage)],
  },
  mountains: {
    skies: ['dusk', 'dawn', 'night', 'rose'],
    behind: (stage) => [
      clouds(stage),
      peaks(stage, { tall: 118 }),
      treeline(stage),
      ground(stage),
      tallFirs(stage),
    ],
    before: rocks,
  },
  volcano: {
    skies: ['ember', 'blood', 'dusk'],
    behind: (stage) => [volcanoes(stage), mist(stage), ground(stage, LAVA), lavaCracks(stage)],
    before: rocks,
  },
  glacier: {
    skies: ['ice', 'night', 'hex'],
    behind: (stage) => [aurora(stage), peaks(stage, { snow: 0.9 }), mist(stage), snowfield(stage)],
    before: (stage) => crystals(stage, '#6cc4f0'),
  },
  desert: {
    skies: ['gold', 'dusk', 'rose'],
    behind: (stage) => [pyramids(stage), dunes(stage)],
    before: (stage) => foreground(stage, () => palm(stage)),
  },
  storm: {
    skies: ['storm', 'night', 'hex'],
    sunless: true,
    behind: (stage) => [
      peaks(stage, { tall: 62 }),
      bothSides(() =>
        bolt(stage.random, [60, 60], [stage.random.between(14, 44), 210], stage.light),
      ),
      [0.3, 0.5, 0.72].map((nearness, row) =>
        billows(stage, {
          y: 42 - row * 24,
          arch: 46,
          hanging: true,
          colour: stage.tone(nearness),
          light: stage.tone(nearness - 0.28),
        }),
      ),
      treeline(stage, 18),
      ground(stage),
    ],
    before: grass,
  },
};
