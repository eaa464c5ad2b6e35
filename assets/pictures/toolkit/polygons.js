// Geometry on closed rings of [x, y] points.

import svgpath from 'svgpath';

export const distance = ([ax, ay], [bx, by]) => Math.sqrt((ax - bx) ** 2 + (ay - by) ** 2);
export const between = ([ax, ay], [bx, by], t) => [ax + (bx - ax) * t, ay + (by - ay) * t];

function pointOnCurve(controls, t) {
  if (controls.length === 1) return controls[0];
  return pointOnCurve(
    controls.slice(1).map((point, i) => between(controls[i], point, t)),
    t,
  );
}

function controlPoints([command, ...values], [x, y]) {
  if (command === 'H') return [[values[0], y]];
  if (command === 'V') return [[x, values[0]]];
  return values.flatMap((value, i) => (i % 2 ? [] : [[value, values[i + 1]]]));
}

/** One ring for each subpath of `d`, with points about `spacing` apart. */
export function flatten(d, spacing = 4) {
  const rings = [];
  svgpath(d)
    .abs()
    .unshort()
    .unarc()
    .iterate((segment, _, x, y) => {
      if (segment[0] === 'M') {
        rings.push([segment.slice(1)]);
        return;
      }
      const ring = rings.at(-1);
      const closes = segment[0].toUpperCase() === 'Z';
      const controls = [[x, y], ...(closes ? [ring[0]] : controlPoints(segment, [x, y]))];
      const length = controls
        .slice(1)
        .reduce((sum, point, i) => sum + distance(controls[i], point), 0);
      const steps = Math.ceil(length / spacing);
      for (let step = 1; step <= steps; step++) ring.push(pointOnCurve(controls, step / steps));
    });
  return rings;
}

/** Positive when the ring runs clockwise on the screen. */
export function signedArea(ring) {
  const cross = ([ax, ay], [bx, by]) => ax * by - bx * ay;
  return ring.reduce((sum, point, i) => sum + cross(ring.at(i - 1), point), 0) / 2;
}

export const perimeter = (ring) =>
  ring.reduce((sum, point, i) => sum + distance(ring.at(i - 1), point), 0);

export function bounds(points) {
  const [xs, ys] = [points.map(([x]) => x), points.map(([, y]) => y)];
  const [left, top, right, bottom] = [
    Math.min(...xs),
    Math.min(...ys),
    Math.max(...xs),
    Math.max(...ys),
  ];
  const centre = [(left + right) / 2, (top + bottom) / 2];
  return { left, top, right, bottom, width: right - left, height: bottom - top, centre };
}

export function contains(ring, [x, y]) {
  let inside = false;
  for (let i = 0, previous = ring.length - 1; i < ring.length; previous = i++) {
    const [a, b] = [ring[i], ring[previous]];
    const straddles = a[1] > y !== b[1] > y;
    if (straddles && x < a[0] + ((b[0] - a[0]) * (y - a[1])) / (b[1] - a[1])) inside = !inside;
  }
  return inside;
}
