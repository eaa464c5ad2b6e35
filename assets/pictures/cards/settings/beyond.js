// Settings that are nowhere on the map.

import { mix } from '../../toolkit/colour.js';
import { glow } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { stars } from '../../toolkit/scenery.js';
import { polar, polyline } from '../../toolkit/shapes.js';
import { circle, ellipse, line, outline, path, place, rect, times } from '../../toolkit/svg.js';
import { BOTTOM, LEFT, MIDDLE, RIGHT, SIDE } from '../stage.js';
import { bothSides, clouds } from './layers.js';
import { billows } from './weather.js';

function nebula({ random, dark, low, light }) {
  const arm = (index) =>
    polyline(times(30, (step) => polar(MIDDLE, MIDDLE, 50 + step * 6, index * 60 + step * 6)));
  const arms = times(6, arm).join('');
  return [
    rect(
      LEFT,
      150,
      RIGHT - LEFT,
      BOTTOM - 150,
      linear([
        [dark, 0],
        [dark, 0.9],
      ]),
    ),
    bothSides(() =>
      glow(
        random.between(10, 60),
        random.between(60, 240),
        90,
        random.pick(['#5fe6ff', '#ff6ac8']),
        0.4,
      ),
    ),
    line(arms, low, 16, { strokeOpacity: 0.16 }),
    line(arms, light, 1, { strokeOpacity: 0.35 }),
    stars(random, 70, [0, 40, SIDE, 300], light),
  ];
}

function floatingIsle({ random, tone, low }, x, y, scale) {
  return place(
    { x: x + random.spread(8), y: y + random.spread(14), scale, rotate: random.spread(10) },
    path('M-22 0L-14 16L-7 18L0 40L9 20L16 15L22 0Z', tone(0.85)),
    path('M22 0L16 15L9 20L0 40L5 2Z', tone(0.5)),
    path('M-22 0L-10-5H12L22 0L6 4Z', tone(0.25), outline(low, 0.8)),
  );
}

function magicCircle({ low, light }) {
  const ring = (radius, more) =>
    ellipse(MIDDLE, 258, radius, radius * 0.17, 'none', {
      ...outline(light, 1.2),
      strokeOpacity: 0.75,
      ...more,
    });
  return [
    glow(MIDDLE, 258, 140, low, 0.9, 32),
    ring(112),
    ring(88),
    ring(100, { strokeWidth: 2.4, strokeDasharray: '2 4 7 4' }),
  ];
}

function cloudBank(stage, y, shade) {
  const colour = mix(mix(stage.low, stage.light, 0.45), stage.middle, shade);
  return billows(stage, { y, arch: -42, colour, light: mix(colour, stage.light, 0.7) });
}

export const BEYOND = {
  void: {
    skies: ['hex', 'night', 'deep', 'blood'],
    sunless: true,
    behind: (stage) => [
      nebula(stage),
      circle(stage.random.pick([44, 256]), 66, 11, linear([stage.light, stage.middle], 1, 1)),
      bothSides(() => floatingIsle(stage, 36, 124, 0.55)),
      magicCircle(stage),
    ],
    before: (stage) => bothSides(() => floatingIsle(stage, 24, 212, 1.15)),
  },
  heavens: {
    skies: ['dawn', 'rose', 'gold', 'ice'],
    behind: (stage) => [clouds(stage), cloudBank(stage, 232, 0.1), cloudBank(stage, 258, 0.4)],
    before: (stage) => cloudBank(stage, 290, 0.72),
  },
};
