// Clouds and lightning.

import { polygon, polyline } from '../../toolkit/shapes.js';
import { ellipse, line, path, times } from '../../toolkit/svg.js';
import { LEFT, MIDDLE, RIGHT } from '../stage.js';

/** Rows of billows: a ceiling of storm clouds, or a floor of fair ones. */
export function billows({ random }, { y, colour, light, arch = 0, hanging = false }) {
  const puffs = times(11, (index) => {
    const x = index * 31 - 5 + random.spread(7);
    return [
      x,
      y + (arch * (x - MIDDLE) ** 2) / MIDDLE ** 2 + random.spread(6),
      random.between(19, 30),
    ];
  });
  const away = hanging ? -1 : 1;
  const body = [
    ...puffs.map(([x, level]) => [x, level]),
    [RIGHT, y + away * 140],
    [LEFT, y + away * 140],
  ];
  return [
    puffs.map(([x, level, radius]) => ellipse(x, level, radius, radius * 0.7, light)),
    puffs.map(([x, level, radius]) => ellipse(x, level + away * 2.6, radius, radius * 0.7, colour)),
    path(polygon(body), colour),
  ];
}

/** A forked bolt between two points. */
export function bolt(random, [fromX, fromY], [toX, toY], colour) {
  const points = times(9, (index, along) => [
    fromX + (toX - fromX) * along + (index % 2 ? 1 : -1) * random.between(2, 11),
    fromY + (toY - fromY) * along + random.spread(4),
  ]);
  const twig = ([x, y]) =>
    polyline(times(4, (step) => [x + step * 7 + (step && random.spread(5)), y + step * 10]));
  const d = polyline(points) + twig(points[3]) + twig(points[6]);
  return [
    line(d, colour, 9, { strokeOpacity: 0.18 }),
    line(d, colour, 4, { strokeOpacity: 0.5 }),
    line(d, '#ffffff', 1.5),
  ];
}
