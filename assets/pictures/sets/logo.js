// The gilt logo of the title screen.

import { CRIMSON, LEAD } from '../toolkit/colour.js';
import { bevel, shadow } from '../toolkit/filters.js';
import { ribbon, vine } from '../toolkit/gilt.js';
import { lantern } from '../toolkit/lantern.js';
import { letteringShape, openFont } from '../toolkit/lettering.js';
import { spark } from '../toolkit/light.js';
import { linear } from '../toolkit/paint.js';
import { group, mirrored, outline, path, place } from '../toolkit/svg.js';

const GILDING = linear([
  ['#fffbe6', 1, 0],
  ['#ffe08a', 1, 0.38],
  ['#d8922e', 1, 0.62],
  ['#f6cc68', 1, 0.8],
  ['#a8601c', 1, 1],
]);

function drawLogo() {
  const name = letteringShape('Tarnwick', openFont('cinzel-decorative', 900), {
    x: 0,
    y: 238,
    size: 158,
  });
  const cards = letteringShape('CARDS', openFont('cinzel', 800), {
    x: 0,
    y: 330,
    size: 48,
    spacing: 16,
  });
  const vines = [vine({ x: 200, y: 322, scale: 1.5 }), vine({ x: 38, y: 92, scale: 1.2 })];
  return place(
    { x: 360, y: 8, scale: 2 / 3 },
    group(
      { filter: shadow(10, 8, 0.85) },
      path(name, LEAD, outline(LEAD, 17)),
      path(name, '#7a4516', outline('#8a4a1c', 7)),
    ),
    path(name, GILDING, { filter: bevel(1.5) }),
    group({ filter: bevel(0.8) }, mirrored(0, vines)),
    ribbon(0, 314, 360, 60, CRIMSON),
    path(cards, LEAD, outline(LEAD, 6)),
    path(cards, GILDING),
    lantern(0, 68, 76),
    spark(-368, 128, 20),
    spark(412, 134, 13),
  );
}

export const pictures = [{ name: 'title/logo', size: [720, 264], density: 2.5, draw: drawLogo }];
