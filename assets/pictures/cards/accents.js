// Weather and magic around a subject. Each accent draws `behind` it, `before` it, or both.

import { CREAM, darken, LEAD, lighten } from '../toolkit/colour.js';
import { leaf } from '../toolkit/gilt.js';
import { glow, motes, spark } from '../toolkit/light.js';
import { linear, radial } from '../toolkit/paint.js';
import { polar, polygon, polyline, ringPiece } from '../toolkit/shapes.js';
import { circle, group, line, outline, path, place, times } from '../toolkit/svg.js';
import { bothSides } from './settings/layers.js';
import { bolt } from './settings/weather.js';
import { MIDDLE, SIDE } from './stage.js';

// Signs of our own invention, from no real alphabet.
const RUNES = [
  'M-3 4Q-3-5 3-4M-3 0H2',
  'M-3-4Q0 1 3-4M0-1V5M-2 5H2',
  'M3-4A4.5 4.5 0 1 0 3 4M1 0H2',
  'M0-5L4 0L0 5L-4 0ZM0-0.5V0.5',
  'M-3-4H3Q-4 0 2 5',
  'M-4 3Q0-8 4 3M0 3V5',
  'M-3-5V2Q0 7 3 2V-1H0',
];
const FLAME =
  'M0 0C-40 0-38-34-24-52C-22-42-16-40-14-42C-20-66-6-84 6-100' +
  'C4-76 22-70 22-48C26-50 28-56 28-62C44-34 36 0 0 0';
const BAT =
  'M0-2l2-3v3Q9-9 18-4Q13-3 12 2Q8-1 6 4Q2 2 0 7Q-2 2-6 4Q-8-1-12 2Q-13-3-18-4Q-9-9-2-2v-3z';
const DROP = 'M0-8Q5 0 5 3A5 5 0 0 1-5 3Q-5 0 0-8Z';

/** Things adrift around the subject, clear of its middle. `sway` limits their turning. */
function adrift(count, draw, sway = 180) {
  return ({ random }) =>
    times(count, (index) => {
      const angle = ((index + random.next()) * 360) / count;
      const [x, y] = polar(MIDDLE, MIDDLE - 4, random.between(88, 140), angle);
      return place(
        { x, y, rotate: random.spread(sway), scale: random.between(0.6, 1.2) },
        draw(random),
      );
    });
}

const leaded = (d, colour) =>
  path(d, linear([lighten(colour, 0.5), colour, darken(colour, 0.2)], 1, 1), outline(LEAD, 1.1));

function rays({ random, light }) {
  const fade = (strength) =>
    linear(
      [
        [light, strength],
        [light, 0],
      ],
      1,
      0,
    );
  const ray = (index) =>
    place(
      { x: MIDDLE, y: MIDDLE - 10, rotate: index * 20 + random.spread(4) },
      path('M0 0L200-15V15Z', fade(index % 2 ? 0.55 : 0.95)),
    );
  return times(18, ray);
}

function runeRing({ random, light, low }) {
  const rune = (index) =>
    place({ rotate: index * 15 }, place({ y: -108 }, line(random.pick(RUNES), light, 1.5)));
  return place(
    { x: MIDDLE, y: MIDDLE - 2 },
    circle(0, 0, 108, 'none', { ...outline(darken(low, 0.5), 19), strokeOpacity: 0.55 }),
    [98, 118].map((radius) => circle(0, 0, radius, 'none', outline(light, 1.2))),
    times(24, rune),
  );
}

/** The ring of coloured glass behind a saint's head. */
export function glassHalo({ random, low, middle, top }, y = MIDDLE - 4, radius = 96) {
  const piece = (index) => {
    const colour = lighten(index % 2 ? low : middle, random.between(0.05, 0.3));
    return path(ringPiece(MIDDLE, y, radius, radius + 17, index * 12, index * 12 + 12), colour);
  };
  return group(outline(darken(top, 0.2), 1.4), times(30, piece));
}

function flames({ random }) {
  const tongue = (_, across) => {
    const scale = random.between(0.5, 0.75) + Math.abs(across - 0.5) * 0.7;
    const layers = [
      ['#e8402a', 1],
      ['#ff9a2e', 0.74],
      ['#ffe07a', 0.45],
    ].map(([colour, size]) =>
      place({ scale: size }, path(FLAME, colour, size === 1 && outline('#5a1020', 2))),
    );
    return place({ x: 36 + across * 228, y: 268, scale, flip: random.chance(0.5) }, layers);
  };
  return [glow(MIDDLE, 230, 190, '#ff8a2a', 0.8, 90), times(8, tongue)];
}

function wind({ random, light }) {
  const gust = (index) => {
    const [start, radius] = [index * 51 + random.spread(20), random.between(92, 128)];
    const edge = (swell) =>
      times(18, (_, along) =>
        polar(
          MIDDLE,
          MIDDLE,
          radius + along * 14 + swell * Math.sin(along * Math.PI),
          start + along * 95,
        ),
      );
    return path(polygon([...edge(5), ...edge(0).reverse()]), light, { fillOpacity: 0.7 });
  };
  return times(7, gust);
}

function slashes() {
  const slash = (index) =>
    place(
      { x: MIDDLE + (index - 1) * 34, y: MIDDLE + (index - 1) * 22, rotate: -42 },
      glow(0, -6, 150, '#ff4a3a', 0.7, 20),
      path('M-165 6Q0-28 165 6Q0-10-165 6', CREAM),
    );
  return times(3, slash);
}

function rain({ random, light }) {
  const streak = () => {
    const [x, y] = [random.between(0, SIDE + 10), random.between(-10, SIDE)];
    return polyline([
      [x, y],
      [x - 6, y + 20],
    ]);
  };
  return line(times(60, streak).join(''), light, 0.9, { strokeOpacity: 0.45 });
}

const snowflake = () =>
  times(6, (arm) => place({ rotate: arm * 60 }, line('M0 0V-7M-2.2-6L0-4L2.2-6', '#ffffff', 1)));
const ember = () => [glow(0, 0, 10, '#ff7a2a', 0.9), path('M0-4.5L1.6 0L0 3L-1.6 0Z', '#ffe07a')];

const bubble = () => [
  circle(
    0,
    0,
    7,
    radial([
      ['#d8ffff', 0.05],
      ['#d8ffff', 0.12],
      ['#d8ffff', 0.6],
    ]),
    outline('#e8ffff', 0.7),
  ),
  line('M-4-2Q-3.5-4-1.5-4.4', '#ffffff', 1.2),
];

export const ACCENTS = {
  sparks: { before: adrift(14, () => [glow(0, 0, 14, '#ffd76a', 0.7), spark(0, 0, 7)], 0) },
  embers: {
    behind: () => glow(MIDDLE, 250, 190, '#ff7a2a', 0.6, 80),
    before: adrift(34, ember, 35),
  },
  flames: { behind: flames, before: adrift(14, ember, 35) },
  snow: {
    before: (stage) => [
      adrift(11, snowflake)(stage),
      motes(stage.random, 40, [0, 0, SIDE, SIDE], '#ffffff'),
    ],
  },
  rain: { before: rain },
  mist: {
    before: ({ random, light }) =>
      times(6, (index) =>
        glow(index % 2 ? 60 : 240, 186 + index * 14, random.between(100, 150), light, 0.5, 15),
      ),
  },
  wind: { behind: wind },
  lightning: {
    behind: ({ random }) =>
      bothSides(() =>
        bolt(random, [random.between(60, 100), 0], [random.between(24, 50), 240], '#9fe8ff'),
      ),
  },
  leaves: {
    before: adrift(15, (random) =>
      leaf(0, 0, 17, 0, random.pick(['#8cc84a', '#e8a83a', '#d8642a']), 0.35),
    ),
  },
  petals: {
    before: adrift(24, () => path('M0 5Q-7-1-2-6L0-4L2-6Q7-1 0 5', linear(['#fff0f0', '#f888b0']))),
  },
  feathers: {
    before: adrift(9, () => [
      leaded('M0 11Q-9-2 2-14Q7 2 0 11Z', '#f6f0e4'),
      line('M-1 15Q1 2 1.5-8', LEAD, 0.7),
    ]),
  },
  bubbles: { before: adrift(17, bubble, 0) },
  shards: { before: adrift(13, () => leaded('M0-12L4-2L1 10L-4 1Z', '#96e0fa')) },
  coins: {
    before: adrift(12, () => [
      leaded('M-5 0a5 7 0 1 1 10 0a5 7 0 1 1-10 0Z', '#f5b93a'),
      line('M0-3V3', '#a8691f', 1.4),
    ]),
  },
  blood: { before: adrift(13, () => leaded(DROP, '#dc2c3c'), 12) },
  poison: {
    behind: () => glow(MIDDLE, 240, 180, '#8cd62c', 0.7, 70),
    before: adrift(13, () => leaded(DROP, '#8cd62c'), 12),
  },
  wisps: {
    before: adrift(
      7,
      () => [glow(0, -4, 22, '#6dffc0', 0.9), place({ scale: 0.17, y: 3 }, path(FLAME, '#e0fff0'))],
      20,
    ),
  },
  bats: { behind: adrift(11, () => path(BAT, LEAD), 30) },
  runes: { behind: runeRing },
  halo: { behind: (stage) => glassHalo(stage) },
  rays: { behind: rays },
  slashes: { behind: slashes },
};
