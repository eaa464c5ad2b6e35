// Layers that many settings share. Each takes the stage first.

import { mix } from '../../toolkit/colour.js';
import { rim } from '../../toolkit/filters.js';
import { glow } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { cloud, frond, hill, landShape, peak, ridge } from '../../toolkit/scenery.js';
import { polygon } from '../../toolkit/shapes.js';
import { ellipse, group, path, place, rect, times } from '../../toolkit/svg.js';
import { BOTTOM, HORIZON, LEFT, MIDDLE, RIGHT, SIDE } from '../stage.js';

/** Calls `draw()` for the left edge and again for the right, where the result is mirrored. */
export const bothSides = (draw) => [draw(), place({ x: SIDE, flip: true }, draw())];

/** Edges the children with the horizon's light. */
export const rimLit = ({ low }, ...children) =>
  group({ filter: rim(low, 0.8, 1.2, 0.85) }, children);

export const mist = ({ light }, y = HORIZON, opacity = 0.5) =>
  glow(MIDDLE, y, 220, light, opacity, 26);

/** Scenery that stands in haze: its own tone above, paler below. */
export const hazy = ({ tone }, nearness) =>
  linear([tone(nearness), tone(nearness), tone(nearness - 0.25)]);

export function clouds({ random, middle, low }) {
  return bothSides(() => {
    const [x, y] = [random.between(15, 60), random.between(70, 125)];
    return cloud(random, { x, y, reach: random.between(42, 58), colour: middle, light: low });
  });
}

export function peaks({ random, tone, low, light }, { tall = 105, snow = 0.4 } = {}) {
  const colours = { colour: tone(0.4), light: mix(low, light, snow), haze: low };
  const mountain = (x, share) => {
    const height = tall * share * random.between(0.85, 1.15);
    const shape = { x: x + random.spread(14), y: HORIZON + 4, reach: height * 0.9, height };
    return peak(random, { ...shape, ...colours, facing: 1 });
  };
  return bothSides(() => [mountain(32, 1), mountain(98, 0.52)]);
}

export const skyline = ({ random }, y, rise, roughness = 0.55) =>
  ridge(random, { left: LEFT, right: RIGHT, y, rise, detail: 5, roughness });

export function treeline(stage, trees = 30) {
  const { random, tone, low } = stage;
  const look = { bottom: HORIZON + 50, colour: tone(0.45), foot: low, light: low, trees };
  return [hill(random, skyline(stage, HORIZON - 2, 9), look), mist(stage, HORIZON + 6)];
}

/** The land that the subject stands on, with a pool of light. */
export function ground(stage, light = stage.low) {
  const { tone, dark } = stage;
  const d = landShape(skyline(stage, HORIZON + 15, 7), BOTTOM);
  return [
    path(d, linear([tone(0.52), tone(0.8), dark]), { stroke: light, strokeOpacity: 0.6 }),
    glow(MIDDLE, 252, 125, light, 0.75, 24),
  ];
}

export function water({ random, tone, low, light, dark }) {
  const glints = times(46, (index) => {
    const near = random.next() ** 1.4;
    const [x, y] = [MIDDLE + random.spread(60 + near * 130), HORIZON + 6 + near * 70];
    const fillOpacity = random.between(0.3, 0.8);
    return ellipse(x, y, random.between(6, 24), 0.5 + near, index % 3 ? light : dark, {
      fillOpacity,
    });
  });
  return [
    rect(LEFT, HORIZON + 3, RIGHT - LEFT, BOTTOM - HORIZON, linear([low, tone(0.45), tone(0.85)])),
    glow(MIDDLE, HORIZON + 16, 110, light, 0.7, 36),
    glints,
  ];
}

/** Flagstones in perspective. */
export function pavement({ random, tone, low, dark }) {
  const rows = [HORIZON + 8, 234, 246, 262, 283, BOTTOM + 4];
  const corner = (column, y) => [MIDDLE + column * (y - 186) * 0.62, y];
  const slabs = times(5, (row) =>
    times(16, (index) => {
      const column = index - 8 + (row % 2) / 2;
      const [far, near] = [rows[row], rows[row + 1]];
      const corners = [
        corner(column, far),
        corner(column + 1, far),
        corner(column + 1, near),
        corner(column, near),
      ];
      return path(polygon(corners), tone(0.42 + row * 0.09 + random.spread(0.08)));
    }),
  );
  return [
    group({ stroke: dark, strokeOpacity: 0.6 }, slabs),
    glow(MIDDLE, 248, 130, low, 0.75, 28),
  ];
}

/** The dark bank along the lower edge, with whatever `growth()` puts in each corner. */
export function foreground(stage, growth) {
  const bank = skyline(stage, 282, 6, 0.7).map(([x, y]) => [x, y - (x - MIDDLE) ** 2 / 1000]);
  return rimLit(stage, bothSides(growth), path(landShape(bank, BOTTOM), stage.dark));
}

export function ferns(stage) {
  const { random, dark } = stage;
  const fern = (index) => {
    const [length, angle] = [random.between(66, 100) - index * 5, -102 + index * 18];
    return frond({ x: 6 + index * 10, y: 280, length, angle, bend: 3, colour: dark, leaves: 9 });
  };
  return foreground(stage, () => times(4, fern));
}

/** A two-faced shard that stands on (x, y), or hangs from it if `height` is negative. */
export function shard({ x, y, width, height, lean = 0 }, shaded, lit) {
  const at = (across, up) => [x + across * width + lean * up * height, y - up * height];
  return [
    path(polygon([at(-1, 0), at(-0.7, 0.68), at(0, 1), at(0.7, 0.6), at(1, 0)]), shaded),
    path(polygon([at(0, 1), at(0.7, 0.6), at(1, 0), at(0.25, 0), at(0.05, 0.55)]), lit),
  ];
}

export function rocks(stage) {
  const { random, tone, dark } = stage;
  const rock = (index) => {
    const height = (82 - index * 17) * random.between(0.75, 1.15);
    return shard(
      { x: 2 + index * 21, y: 286, width: random.between(15, 22), height },
      dark,
      tone(0.74),
    );
  };
  return foreground(stage, () => times(4, rock));
}

export function crystals(stage, colour) {
  const { random, tone, light } = stage;
  const [shaded, lit] = [linear([colour, tone(0.8)]), linear([light, colour, tone(0.6)])];
  const crystal = (index) => {
    const height = (88 - index * 14) * random.between(0.75, 1.1);
    return shard(
      { x: 8 + index * 14, y: 282, width: 9, height, lean: index * 0.16 - 0.08 },
      shaded,
      lit,
    );
  };
  return foreground(stage, () => times(4, crystal));
}

/** Path data for a clump of grass at the left edge. */
export function grassShape(random, tall) {
  return times(16, (_, inward) => {
    const [x, height] = [inward * 78 - 4, tall * random.between(0.55, 1) * (1.1 - inward * 0.65)];
    const sway = random.between(-10, 22);
    return (
      `M${x - 2.5} 284q0 ${-height * 0.6} ${sway + 2.5} ${-height}` +
      `q${-sway} ${height * 0.45} ${2.5 - sway} ${height}z`
    );
  }).join('');
}

export const grass = (stage) =>
  foreground(stage, () => path(grassShape(stage.random, 76), stage.dark));
