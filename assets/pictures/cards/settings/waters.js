// Settings on and under the water.

import { leaf } from '../../toolkit/gilt.js';
import { linear } from '../../toolkit/paint.js';
import { flock } from '../../toolkit/scenery.js';
import { polyline } from '../../toolkit/shapes.js';
import { line, outline, path, place, times } from '../../toolkit/svg.js';
import { BOTTOM, HORIZON } from '../stage.js';
import {
  bothSides,
  clouds,
  foreground,
  grassShape,
  ground,
  hazy,
  mist,
  shard,
  treeline,
  water,
} from './layers.js';
import { deadTree } from './wilds.js';

function reeds(stage) {
  const { random, dark } = stage;
  const bulrush = (index) =>
    place(
      {
        x: 10 + index * 15,
        y: 284,
        rotate: random.between(-6, 12),
        scale: random.between(0.8, 1.1) - index * 0.1,
      },
      line('M0 0V-104', dark, 1.6),
      line('M0-78V-95', dark, 5.5),
    );
  return foreground(stage, () => [path(grassShape(random, 80), dark), times(3, bulrush)]);
}

function waves({ random, tone, light }, y, nearness) {
  const width = 34 + nearness * 34;
  const crest =
    `q${width * 0.4} 0 ${width * 0.6} ${-width * 0.22}` +
    `q${width * 0.12} ${-width * 0.1} ${width * 0.3} ${-width * 0.03}` +
    `q${-width * 0.22} ${width * 0.12} ${width * 0.1} ${width * 0.25}`;
  const d = `M${-width - random.between(0, width)} ${y}${crest.repeat(12)}V${BOTTOM + 9}H-140Z`;
  return path(d, linear([tone(nearness - 0.2), tone(nearness + 0.2)]), {
    ...outline(light, 1.3),
    strokeOpacity: 0.75,
  });
}

function seaStacks(stage) {
  const { random, tone } = stage;
  const stack = (index) =>
    shard(
      {
        x: 8 + index * 22,
        y: HORIZON + 6,
        width: 17 - index * 3,
        height: (92 - index * 28) * random.between(0.7, 1.2),
      },
      hazy(stage, 0.55),
      tone(0.25),
    );
  return bothSides(() => times(3, stack));
}

function kelp({ random, tone }, nearness) {
  return times(4, (index) => {
    const [root, phase, tall] = [
      index * 17 + random.spread(7),
      random.between(0, 6),
      random.between(9, 17) - index,
    ];
    const stem = times(Math.round(tall), (step) => [
      root + 7 * Math.sin(phase + step * 0.6),
      285 - step * 12,
    ]);
    const blades = stem.map((point, step) =>
      leaf(...point, 19, step % 2 ? -45 : -135, tone(nearness), 0.08),
    );
    return [line(polyline(stem), tone(nearness), 2), blades];
  });
}

function shoal({ random, tone }) {
  const fish = path('M-9 0Q0-6 8 0L13-4V4L8 0Q0 6-9 0', tone(0.5));
  return times(7, () =>
    place(
      { x: random.between(10, 80), y: random.between(50, 130), scale: random.between(0.4, 0.8) },
      fish,
    ),
  );
}

export const WATERS = {
  marsh: {
    skies: ['bog', 'wood', 'hex'],
    behind: (stage) => [
      bothSides(() =>
        deadTree(stage.random, [68, HORIZON], { length: 32, colour: stage.tone(0.28) }),
      ),
      treeline(stage, 14),
      water(stage),
      bothSides(() => deadTree(stage.random, [16, 244], { length: 66, colour: stage.tone(0.7) })),
      mist(stage, 232, 0.4),
    ],
    before: reeds,
  },
  sea: {
    skies: ['dawn', 'night', 'dusk', 'deep'],
    behind: (stage) => [
      clouds(stage),
      flock(stage.random, 4, [20, 60, 60, 40], stage.top, 0.6),
      seaStacks(stage),
      water(stage),
      waves(stage, 246, 0.35),
    ],
    before: (stage) => [waves(stage, 268, 0.55), waves(stage, 294, 0.8)],
  },
  reef: {
    skies: ['deep', 'night', 'bog'],
    sunless: true,
    behind: (stage) => [
      seaStacks(stage),
      bothSides(() => [shoal(stage), kelp(stage, 0.45)]),
      mist(stage),
      ground(stage),
    ],
    before: (stage) =>
      foreground(stage, () => place({ x: -6, y: 100, scale: 0.7 }, kelp(stage, 1))),
  },
};
