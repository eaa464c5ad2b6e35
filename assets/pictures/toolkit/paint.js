// Fills. A gradient stop is a colour, or [colour, opacity, offset] with the last two optional.

import { METALS } from './colour.js';
import { define, element } from './svg.js';

function stopsOf(stops) {
  return stops.map((stop, index) => {
    const [stopColor, stopOpacity, offset = index / (stops.length - 1)] = [stop].flat();
    return element('stop', { offset, stopColor, stopOpacity });
  });
}

/** Runs from the shape's top left corner towards (x, y): downwards unless told otherwise. */
export const linear = (stops, x = 0, y = 1) =>
  define('linearGradient', { x2: x, y2: y }, stopsOf(stops));

/** Runs between two points of the drawing, whatever shape it fills. */
export function linearBetween([x1, y1], [x2, y2], stops) {
  const span = { gradientUnits: 'userSpaceOnUse', x1, y1, x2, y2 };
  return define('linearGradient', span, stopsOf(stops));
}

/** Centre and radius are fractions of the shape's box. */
export const radial = (stops, cx = 0.5, cy = 0.5, r = 0.5) =>
  define('radialGradient', { cx, cy, r }, stopsOf(stops));

/** Polished 'gold', 'steel' or 'copper'. */
export const metal = (name = 'gold') => linear(METALS[name], 0.45, 1);

/** Repeats the children in tiles. */
export const pattern = (width, height, ...children) =>
  define('pattern', { width, height, patternUnits: 'userSpaceOnUse' }, children);
