// Glows, sparkles and the finishing touches of a picture.

import { CREAM, lighten } from './colour.js';
import { pattern, radial } from './paint.js';
import { Random } from './random.js';
import { circle, element, ellipse, path, place, rect, times } from './svg.js';

const SPARK = 'M0-1Q.1-.1 1 0Q.1.1 0 1Q-.1.1-1 0Q-.1-.1 0-1';

/** A soft pool of light; give `radiusY` to flatten it into mist. */
export function glow(x, y, radius, colour, opacity = 0.8, radiusY = radius) {
  const falloff = [
    [colour, 1, 0],
    [colour, 0.5, 0.25],
    [colour, 0.15, 0.6],
    [colour, 0, 1],
  ];
  return ellipse(x, y, radius, radiusY, radial(falloff), { fillOpacity: opacity });
}

/** A four-pointed glint. */
export const spark = (x, y, radius, colour = CREAM) =>
  place({ x, y, scale: radius }, path(SPARK, colour));

/** Specks of light adrift in the box [x, y, width, height]. */
export function motes(random, count, [left, top, width, height], colour, size = 1) {
  return times(count, (index) => {
    const [x, y] = [left + random.between(0, width), top + random.between(0, height)];
    const radius = random.between(0.6, 1.9) * size;
    const core =
      index % 5 ? circle(x, y, radius * 0.8, lighten(colour, 0.7)) : spark(x, y, radius * 4);
    return [glow(x, y, radius * 6, colour, 0.6), core];
  });
}

export function vignette(width, height, colour, opacity) {
  return rect(
    0,
    0,
    width,
    height,
    radial(
      [
        [colour, 0, 0.58],
        [colour, opacity, 1],
      ],
      0.5,
      0.5,
      0.74,
    ),
  );
}

/** Paper grain. One small tile is repeated, which costs far less than noise over the picture. */
export function grain(width, height, speck = 1) {
  const tile = 48;
  const random = new Random('grain');
  const specks = () => {
    const cell = () => Math.floor(random.between(0, tile));
    return times(620, () => `M${cell()} ${cell()}h1v1h-1z`).join('');
  };
  const layers = [
    [CREAM, 0.028],
    ['#0a0518', 0.05],
  ].map(([fill, fillOpacity]) => element('path', { d: specks(), fill, fillOpacity }));
  return rect(
    0,
    0,
    width,
    height,
    pattern(tile * speck, tile * speck, place({ scale: speck }, layers)),
  );
}
