// The layers of an outdoor backdrop, from the sky forwards. Each takes the stage first.

import { darken, lighten, mix } from '../../../toolkit/colour.js';
import { rim } from '../../../toolkit/filters.js';
import { glow, motes } from '../../../toolkit/light.js';
import { linear } from '../../../toolkit/paint.js';
import {
  cloud,
  frond,
  landShape,
  peak,
  pineShape,
  ridge,
  roseWindow,
  stars,
} from '../../../toolkit/scenery.js';
import { polygon } from '../../../toolkit/shapes.js';
import { circle, clip, ellipse, group, line, path, rect, times } from '../../../toolkit/svg.js';
import { RIPPLES } from '../../../toolkit/water.js';
import { leafShape } from '../../boards/plants.js';
import { foliageShape } from '../models/nature.js';
import { BOTTOM, EDGE, HORIZON, stand } from './stage.js';

/** Calls `draw()` for the right side and again for the left, where the result is mirrored. */
export const bothSides = (draw) => [draw(), stand(0, 0, -1, draw())];

/** A piece of cut paper, whose upper edge catches the light. */
export const paper = (d, fill, light) => [
  path(d, light, { transform: 'translate(-1 -1.8)', fillOpacity: 0.8 }),
  path(d, fill),
];

/** The ringed sky about a sun or moon, with a `wash` of colour behind its rings if one is given. */
export function sky(
  { random, top, middle, low, light },
  { x = 0, y, radius = 95, starry = 300, clouds = 8, wash },
) {
  const bands = [darken(top, 0.25), top, middle, low, mix(low, light, 0.7)];
  const drifting = (_, share) => {
    const high = random.next();
    return cloud(random, {
      x: (share - 0.5) * 1900 + random.spread(60),
      y: 430 - high * 290,
      reach: random.between(100, 150) + high * 70,
      colour: mix(mix(middle, low, 0.4), mix(top, middle, 0.5), high),
      light: mix(light, low, high),
    });
  };
  return [
    rect(-EDGE, -14, 2 * EDGE, BOTTOM, low),
    rect(-EDGE, -14, 2 * EDGE, HORIZON + 40, linear(bands)),
    wash,
    stars(random, starry, [-EDGE, 0, 2 * EDGE, 360]),
    roseWindow(random, { x, y, radius, colour: light, panes: 36, rings: 9, strength: 0.6 }),
    glow(x, y, 520, mix(low, light, 0.6), 0.75, 400),
    circle(x, y, radius, linear([lighten(light, 0.7), light])),
    times(clouds, drifting),
  ];
}

export const mist = ({ light }, y = HORIZON, opacity = 0.5) => glow(0, y, 1400, light, opacity, 56);

/** Two ranges of mountains, lowest about `gap`, where the light is. */
export function mountains(stage, { tall = 330, gap = 0, snow = 0.35, y = HORIZON + 6 } = {}) {
  const { random, tone, low, light } = stage;
  const range = (count, share, colours) =>
    times(count, (_, across) => (across - 0.5) * 2100 + random.spread(50))
      .sort((a, b) => Math.abs(b - gap) - Math.abs(a - gap))
      .map((x) => {
        const rise = Math.min(1, 0.25 + Math.abs(x - gap) / 640);
        const height = tall * share * rise * random.between(0.8, 1.1);
        const facing = x < gap ? 1 : -1;
        return peak(random, { x, y, height, reach: 90 + height * 0.7, facing, ...colours });
      });
  return [
    range(10, 1, { colour: tone(0.36), light: mix(low, light, snow + 0.2), haze: tone(0.08) }),
    range(8, 0.58, {
      colour: tone(0.52),
      light: mix(tone(0.12), light, snow - 0.2),
      haze: tone(0.26),
    }),
    mist(stage, y - 8),
  ];
}

const GROWTH = {
  firs: pineShape,
  oaks: (random, x, y, height) =>
    foliageShape(random, x, y - height * 0.55, height * 0.4, 12) +
    `M${x - height * 0.05} ${y + 8}v${-height * 0.5}h${height * 0.1}V${y + 8}Z`,
};

/** A band of land whose sides are `dish` higher than its middle, wooded with 'firs' or 'oaks'. */
export function land(stage, { y, nearness, rise = 14, dish = 0, wood, trees = 50, roughness }) {
  const { random, tone, low } = stage;
  const skyline = ridge(random, { left: -EDGE, right: EDGE, y, rise, detail: 7, roughness }).map(
    ([x, level]) => [x, level - dish * (x / EDGE) ** 2],
  );
  const tree = ([x, level]) => {
    const height = trees * random.between(0.5, 1.1) * (0.5 + Math.abs(x) / 800);
    return GROWTH[wood](random, x, level + 5, height);
  };
  const grown = skyline.filter(() => wood && random.chance(Math.min(0.85, 48 / trees))).map(tree);
  const fill = linear([tone(nearness), tone(nearness - 0.1)]);
  return [
    grown.length > 0 && paper(grown.join(''), fill, low),
    paper(landShape(skyline, BOTTOM), linear([tone(nearness - 0.06), tone(nearness + 0.35)]), low),
  ];
}

/** The open ground that a scene stands on, with a pool of light and tufts of grass. */
export function meadow(stage, y = HORIZON + 10, light = stage.low) {
  const { random, tone } = stage;
  const tuft = () => {
    const near = random.next();
    const [x, foot] = [random.spread(EDGE), y + 24 + near * 280];
    return times(4, (blade) =>
      leafShape(
        x + blade * 3,
        foot,
        (9 + near * 24) * random.between(0.6, 1.2),
        -120 + blade * 20,
        9,
      ),
    ).join('');
  };
  return [
    land(stage, { y, nearness: 0.6, rise: 8 }),
    glow(0, y + 70, 820, light, 0.55, 120),
    paper(times(190, tuft).join(''), tone(0.72), tone(0.2)),
  ];
}

/** A road that winds from (x, y) to the lower edge at `to`. */
export function road({ random, low, light, tone }, [x, y], to, bend = 170) {
  const at = (share) => {
    const centre = x + (to - x) * share + bend * Math.sin(share * 6) * share * (1.2 - share);
    return { centre, level: y + (BOTTOM - y) * share ** 1.5, half: 30 + 230 * share ** 1.6 };
  };
  const steps = times(30, (_, share) => at(share));
  const verge = (side) => steps.map(({ centre, level, half }) => [centre + side * half, level]);
  const cobble = () => {
    const { centre, level, half } = at(random.between(0.1, 1));
    const size = half * random.between(0.04, 0.09);
    return ellipse(
      centre + random.spread(half * 0.85),
      level,
      size,
      size * 0.28,
      random.pick([light, tone(0.7)]),
      { fillOpacity: 0.24 },
    );
  };
  const fill = linear([
    [mix(low, light, 0.6), 0.85],
    [low, 0.5],
    [tone(0.3), 0.35],
  ]);
  return [path(polygon([...verge(-1), ...verge(1).reverse()]), fill), times(130, cobble)];
}

/** Rolling sand or snow, from `y` down to the lower edge. */
export function dunes({ random, tone, light }, y, count, from = 0.1, to = 0.7) {
  return times(count, (_, share) => {
    const level = y + share ** 1.4 * (800 - y);
    const nearness = from + (to - from) * share;
    const lees = [];
    let d = `M${-EDGE - 200} ${BOTTOM}V${level}`;
    for (let x = -EDGE - 200; x < EDGE;) {
      const [span, lift] = [random.between(340, 620), random.between(18, 46) * (1 + share)];
      const crest = `${x + span * 0.55} ${level - lift}`;
      const lee = `Q${x + span * 0.8} ${level - 4} ${x + span} ${level}`;
      d += `Q${x + span * 0.3} ${level - 4} ${crest}${lee}`;
      lees.push(
        `M${crest}${lee}Q${x + span * 0.8} ${level + 50} ${x + span * 0.4} ${level + 60}Q${x + span * 0.68} ${level} ${crest}Z`,
      );
      x += span;
    }
    return [
      paper(`${d}V${BOTTOM}Z`, linear([tone(nearness), tone(nearness + 0.3)]), light),
      path(
        lees.join(''),
        linear([
          [tone(nearness + 0.3), 0.8],
          [tone(nearness + 0.2), 0],
        ]),
      ),
    ];
  });
}

/** All that is `behind` the shore at `y`, and then the water that mirrors it. */
export function overWater(stage, { y = HORIZON + 10, sun = 0 }, ...behind) {
  const { random, tone, low, light, dark } = stage;
  const surface = `M${-EDGE} ${y}H${EDGE}V${BOTTOM}H${-EDGE}Z`;
  const reflection = group({ transform: `translate(0 ${y * 1.8}) scale(1 -.8)` }, behind);
  const glint = () => {
    const near = random.next() ** 1.6;
    const x = sun + random.spread(random.between(0, 90 + near * 620));
    const fillOpacity = random.between(0.2, 0.8) * (1 - near * 0.7);
    return ellipse(x, y + 4 + near * 280, random.between(8, 46), random.between(0.5, 1.3), light, {
      fillOpacity,
    });
  };
  return [
    behind,
    clip(surface, path(surface, tone(0.5)), group({ filter: RIPPLES }, clip(surface, reflection))),
    path(
      surface,
      linear([
        [tone(0.3), 0.25],
        [tone(0.6), 0.55],
        [dark, 0.92],
      ]),
    ),
    glow(sun, y + 70, 280, low, 0.6, 170),
    times(150, glint),
    glow(0, y + 2, 1200, light, 0.45, 12),
  ];
}

/** A mass of rock inside the outline `corners`, which runs along its top from left to right. */
export function cliff({ random, tone, low }, corners, nearness = 0.7) {
  const rough = corners.flatMap(([x, y], index) => {
    const [nextX, nextY] = corners[index + 1] ?? [x, y];
    return [
      [x, y],
      [(x + nextX) / 2 + random.spread(9), (y + nextY) / 2 + random.spread(6)],
    ];
  });
  const d = polygon(rough);
  const facet = ([x, y]) => {
    const [left, top] = [x + random.spread(90), y + random.between(6, 150)];
    const [width, drop] = [random.between(16, 46), random.between(40, 130)];
    const fill = linear([
      [random.pick([tone(0.22), tone(0.35), tone(1)]), 0.5],
      [tone(0.5), 0],
    ]);
    return path(`M${left} ${top}l${width} 7l-8 ${drop}l${-width} ${-drop / 2}Z`, fill);
  };
  return [
    paper(d, linear([tone(nearness - 0.1), tone(nearness + 0.2)]), low),
    clip(
      d,
      times(6, () => rough.map(facet)),
    ),
  ];
}

export const framingFirs = ({ random, tone, dark, middle, low }) =>
  bothSides(() => {
    const stands = (trees) =>
      trees.map(([x, height]) => pineShape(random, x + random.spread(20), 850, height)).join('');
    return [
      paper(
        stands([
          [610, 290],
          [690, 470],
          [890, 560],
        ]),
        tone(0.8),
        mix(middle, low, 0.5),
      ),
      paper(
        stands([
          [790, 740],
          [1015, 840],
        ]),
        dark,
        middle,
      ),
    ];
  });

/** Great trunks at both sides, whose leaves hang into the upper corners. */
export function framingOaks({ random, tone, dark, middle, low }) {
  const trunk =
    'M-110 900Q-40 820-44 560Q-46 400-120 320Q-250 250-370 40Q-230 220-60 290Q-40 160-90 0H-30Q10 130 10 240Q70 150 90 0H140Q120 220 52 380Q30 760 130 900Z';
  const leaves = (reach) =>
    times(34, (_, share) => {
      const [x, y] = [330 + share * 760, random.between(-20, 30 + reach * share ** 0.6)];
      const sprig = times(34, () => {
        const angle = random.between(0, 360);
        return leafShape(
          x + random.spread(62),
          y + random.spread(40),
          random.between(22, 36),
          angle,
          38,
        );
      });
      return sprig.join('');
    }).join('');
  return bothSides(() => [
    paper(leaves(290), tone(0.68), mix(middle, low, 0.6)),
    stand(985, 20, 0.95, paper(trunk, tone(0.8), middle)),
    stand(760, 0, 1, paper(trunk, dark, mix(middle, low, 0.6))),
    stand(760, 0, 1, line('M-24 800Q-6 600-22 420M14 760Q4 560 20 400', tone(0.75), 3)),
    paper(leaves(190), dark, middle),
  ]);
}

/** The dark bank along the lower edge, with whatever `growth(x, y)` puts in each corner. */
export function foreground(stage, count, growth, sparks = '#ffc860') {
  const { random } = stage;
  const plant = (_, share) =>
    growth(380 + share * 680 + random.spread(30), 925 - share * 50 + random.spread(16));
  return [
    land(stage, { y: 915, nearness: 1.06, dish: 130 }),
    bothSides(() => times(count, plant)),
    sparks && motes(random, 64, [-EDGE, 480, 2 * EDGE, 390], sparks, 1.15),
  ];
}

export function ferns(stage, sparks) {
  const { random, tone, middle } = stage;
  const fern = (x, y) =>
    frond({
      x,
      y,
      length: random.between(100, 190),
      angle: random.between(-135, -55),
      bend: random.spread(5),
      colour: tone(random.between(0.78, 1)),
    });
  const [bank, plants, lights] = foreground(stage, 20, fern, sparks);
  return [bank, group({ filter: rim(middle, 1, 1.6, 0.9) }, plants), lights];
}

/** A foreground of dark models, each about `scale` times its natural size. */
export function silhouettes(stage, model, { count = 7, scale = 4, sparks } = {}) {
  const brush = stage.brush(1, 0.88);
  const one = (x, y) =>
    stand(x, y + 10, scale * stage.random.between(0.6, 1) * (0.3 + x / 1100), model(brush));
  return foreground(stage, count, one, sparks);
}
