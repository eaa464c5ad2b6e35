// The pieces of a paper-cut landscape.

import { CREAM, darken, LAMPLIGHT, mix } from './colour.js';
import { rim } from './filters.js';
import { leaf } from './gilt.js';
import { glow, spark } from './light.js';
import { linear } from './paint.js';
import { polar, polygon, polyline, ringPiece } from './shapes.js';
import { circle, group, line, path, place, times } from './svg.js';

/** Stars in the box [x, y, width, height], fading towards its lower edge. */
export function stars(random, count, [left, top, width, height], colour = CREAM) {
  return times(count, (index) => {
    const depth = random.next();
    const [x, y] = [left + random.between(0, width), top + depth * height];
    if (index % 16 === 0) return spark(x, y, random.between(2, 6) * (1 - depth / 2), colour);
    const fillOpacity = random.between(0.35, 1) * (1 - depth * 0.85);
    return circle(x, y, random.between(0.5, 1.4), colour, { fillOpacity });
  });
}

/** Rings of translucent panes around a sun or moon of the given radius: the game's signature. */
export function roseWindow(
  random,
  { x, y, radius, colour, panes = 24, rings = 4, strength = 0.7 },
) {
  const edgeOf = (ring) => radius * (1 + ring * 0.42 + ring * ring * 0.07);
  const step = 360 / panes;
  return times(rings, (ring) => {
    const fade = strength * (1 - ring / (rings + 0.6));
    const pieces = times(panes, (index) => {
      const from = (index + (ring % 2) / 2) * step;
      const d = ringPiece(x, y, edgeOf(ring), edgeOf(ring + 1), from, from + step);
      return path(d, colour, { fillOpacity: fade * random.between(0.06, 0.42) });
    });
    return group({ stroke: colour, strokeOpacity: fade * 0.42, strokeWidth: 1.1 }, pieces);
  });
}

/** A long flat cloud, lit from below. */
export function cloud(random, { x, y, reach, colour, light, height = 0.17 }) {
  let d = `M${x - reach} ${y}`;
  for (let at = x - reach; at < x + reach * 0.85;) {
    const puff = reach * random.between(0.12, 0.3);
    at += puff;
    const swell = Math.max(0, 1 - Math.abs(at - x) / reach) ** 1.3 * random.between(0.6, 1.3);
    d += `A${puff * 0.62} ${puff * 0.42} 0 0 1 ${at} ${y - reach * height * swell}`;
  }
  d += `L${x + reach * 1.35} ${y}Q${x} ${y + reach * 0.05} ${x - reach * 1.35} ${y + 1}Z`;
  return path(d, linear([colour, colour, mix(colour, light, 0.5), light]), { fillOpacity: 0.92 });
}

/** The points of a rough skyline, which strays from `y` by about `rise`. */
export function ridge(random, { left, right, y, rise, detail = 6, roughness = 0.55 }) {
  let points = [left, right].map((x) => [x, y + random.spread(rise * 0.4)]);
  for (let level = 0; level < detail; level++) {
    const reach = rise * roughness ** level;
    points = points.flatMap((point, index) => {
      if (index === 0) return [point];
      const [beforeX, beforeY] = points[index - 1];
      return [[(beforeX + point[0]) / 2, (beforeY + point[1]) / 2 + random.spread(reach)], point];
    });
  }
  return points;
}

/** Path data for all that lies between a skyline and `bottom`. */
export const landShape = (skyline, bottom) =>
  polygon([...skyline, [skyline.at(-1)[0], bottom], [skyline[0][0], bottom]]);

/** Path data for a fir that stands on (x, y). */
export function pineShape(random, x, y, height) {
  const tiers = Math.min(14, Math.round(4 + height / 22));
  const reach = height * random.between(0.17, 0.23);
  const side = (direction) =>
    times(tiers, (tier) => {
      const share = (tier + 1) / tiers;
      const level = y - height + height * 0.9 * share;
      const spread = direction * reach * share;
      return [
        [x + spread * random.between(0.8, 1.2), level + random.between(0, height * 0.02)],
        [x + spread * 0.4, level - height * 0.012],
      ];
    })
      .flat()
      .concat([[x + direction * height * 0.015, y + height * 0.15]]);
  return polygon([[x, y - height], ...side(1), ...side(-1).reverse()]);
}

/** Rim-lit land below a skyline, with firs up to `trees` tall. It fades to `foot` lower down. */
export function hill(random, skyline, { bottom, colour, foot = colour, light, trees = 0 }) {
  const firs = skyline
    .filter(() => trees > 0 && random.chance(0.6))
    .map(([x, y]) => pineShape(random, x, y + 4, trees * random.between(0.45, 1.1)));
  const d = landShape(skyline, bottom) + firs.join('');
  return path(d, linear([colour, colour, foot]), { filter: rim(light, 1, 1.6, 0.75) });
}

/** A faceted mountain, `reach` wide to either side. `facing` is 1 if it is lit from the right. */
export function peak(random, { x, y, reach, height, colour, light, haze, facing }) {
  const summit = [x, y - height];
  const slope = (direction) =>
    times(9, (index) => {
      const down = (index + 1) / 9;
      const slip = index < 8 ? random.spread(0.055) : 0;
      const out = direction * reach * (down ** 1.15 + random.spread(0.035));
      return [x + out, y - height + height * (down + slip)];
    });
  const [shaded, lit] = [slope(-facing), slope(facing)];
  const spine = times(7, (index) => {
    const zigzag = (index % 2 ? 0.1 : -0.03) * (1 + index * 0.3) + random.spread(0.04);
    return [x + facing * reach * zigzag, y - height + (height * (index + 1)) / 7];
  });
  const facet = ([fromX, fromY], corners, fill, fillOpacity) => {
    const width = random.between(0.1, 0.2) * reach * facing;
    const points = corners.map(([across, down]) => [fromX + across * width, fromY + down * height]);
    return path(polygon([[fromX, fromY], ...points]), fill, { fillOpacity });
  };
  const ledge = [
    [0.8, 0.1],
    [0.4, 0.15],
    [1, 0.32],
    [-0.1, 0.15],
  ];
  const gully = [
    [0.1, 0.13],
    [0.5, 0.3],
    [-0.45, 0.14],
  ];
  const litFace = linear([light, [mix(light, colour, 0.5), 0.8], [haze, 0]]);
  return [
    path(polygon([...[...shaded].reverse(), summit, ...lit]), linear([colour, colour, haze])),
    path(polygon([summit, ...lit, ...[...spine].reverse()]), litFace),
    times(5, (index) => facet(shaded[index + 1], ledge, light, 0.2 - index * 0.03)),
    times(5, (index) => facet(lit[index], gully, colour, 0.55 - index * 0.09)),
  ];
}

/** A fern that grows from (x, y) towards `angle`, and turns by `bend` degrees at each leaf. */
export function frond({ x, y, length, angle, bend, colour, leaves = 12 }) {
  const stem = [[x, y]];
  const pairs = times(leaves, (index) => {
    const heading = angle + bend * index;
    stem.push(polar(...stem.at(-1), length / leaves, heading));
    const size = length * 0.24 * (0.28 + 0.72 * Math.sin(((index / leaves) * 0.8 + 0.2) * Math.PI));
    return [-56, 56].map((turn) => leaf(...stem.at(-1), size, heading + turn, colour, 0.05));
  });
  const tip = leaf(...stem.at(-1), length * 0.12, angle + bend * leaves, colour, 0);
  return [line(polyline(stem), colour, length * 0.014), pairs, tip];
}

/** A small pointed window with a lamp behind it. */
export const litWindow = (x, y, scale = 1, colour = LAMPLIGHT) =>
  place(
    { x, y, scale },
    glow(0, 0, 16, colour, 0.7),
    path('M-2.5 5v-8l2.5-4l2.5 4v8z', mix(colour, CREAM, 0.6)),
  );

/** A round tower with a spire and a pennant, standing on (x, y) and lit from the left. */
export function tower(random, { x, y, width, height, colour, light, roof }) {
  const stone = [
    [light, 1, 0],
    [mix(light, colour, 0.55), 1, 0.1],
    [colour, 1, 0.35],
  ];
  const scale = width / 25;
  const shaft = height / scale;
  const windows = times(
    Math.floor(shaft / 34),
    (floor) => random.chance(0.8) && litWindow(random.spread(5), 16 + floor * 30),
  );
  return place(
    { x, y: y - height, scale },
    path(`M-12.5 ${shaft}V0h-3v-7.5h31V0h-3V${shaft}Z`, linear(stone, 1, 0)),
    path('M-18.5-7.5Q-5-25 0-58Q5-25 18.5-7.5Z', linear([light, roof, darken(roof, 0.4)], 1, 0)),
    line('M0-56v-14', darken(roof, 0.3), 1),
    path('M0-71q7-1 10 3t11 2q-7 6-21 2z', '#e2574c'),
    windows,
  );
}

/** Birds far away, scattered over the box [x, y, width, height]. */
export function flock(random, count, [left, top, width, height], colour, size = 1) {
  const wings = path('M-12-3Q-5-6 0 0Q5-7 13-5Q5-3 0 3Q-5-3-12-3', colour);
  return times(count, (_, fraction) => {
    const [x, y] = [left + fraction * width, top + random.between(0, height)];
    return place(
      { x, y, scale: size * random.between(0.6, 1.1), rotate: random.between(-20, 10) },
      wings,
    );
  });
}
