// Outlines, as SVG path data. A point is [x, y]; angles are in degrees, clockwise from the right.

import { times } from './svg.js';

export const radians = (degrees) => (degrees * Math.PI) / 180;

export const polar = (x, y, radius, angle) => [
  x + radius * Math.cos(radians(angle)),
  y + radius * Math.sin(radians(angle)),
];

export const polyline = (points) =>
  `M${points.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join('L')}`;

export const polygon = (points) => `${polyline(points)}Z`;

export const circleShape = (x, y, r) =>
  `M${x - r} ${y}a${r} ${r} 0 1 1 ${2 * r} 0a${r} ${r} 0 1 1 ${-2 * r} 0Z`;

/** A star with one of its `points` straight up. */
export function starShape(x, y, points, outer, inner) {
  const corner = (i) => polar(x, y, i % 2 ? inner : outer, (i * 180) / points - 90);
  return polygon(times(2 * points, corner));
}

/** The piece of a ring that lies between two radii and two angles. */
export function ringPiece(x, y, inner, outer, from, to) {
  return (
    `M${polar(x, y, inner, from)}L${polar(x, y, outer, from)}` +
    `A${outer} ${outer} 0 0 1 ${polar(x, y, outer, to)}L${polar(x, y, inner, to)}` +
    `A${inner} ${inner} 0 0 0 ${polar(x, y, inner, from)}Z`
  );
}

function cornered(x, y, width, height, r, sweep) {
  const corner = (dx, dy) => `a${r} ${r} 0 0 ${sweep} ${dx} ${dy}`;
  return (
    `M${x + r} ${y}H${x + width - r}${corner(r, r)}V${y + height - r}${corner(-r, r)}` +
    `H${x + r}${corner(-r, -r)}V${y + r}${corner(r, -r)}Z`
  );
}

export const roundedShape = (x, y, width, height, r) => cornered(x, y, width, height, r, 1);

/** A rectangle with a quarter circle bitten out of each corner. */
export const notchedShape = (x, y, width, height, r) => cornered(x, y, width, height, r, 0);
