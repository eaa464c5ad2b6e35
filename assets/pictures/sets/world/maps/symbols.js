// The inked symbols of the world map. Each stands on the origin.

import { darken, lighten } from '../../../toolkit/colour.js';
import { gem } from '../../../toolkit/gilt.js';
import { icon } from '../../../toolkit/icons.js';
import { linear } from '../../../toolkit/paint.js';
import { polygon, polyline } from '../../../toolkit/shapes.js';
import { circle, ellipse, line, outline, path, place, times } from '../../../toolkit/svg.js';

export const INK = '#4a2c1a';

export function mountain(random, [lit, shaded] = ['#dcc8a4', '#6f6488']) {
  const height = random.between(44, 78);
  const reach = height * random.between(0.7, 0.9);
  const at = (across, up) => [across * reach, -up * height];
  const skyline = [
    at(-1, 0),
    at(-0.55, random.between(0.35, 0.5)),
    at(-0.35, 0.55),
    at(0, 1),
    at(0.3, random.between(0.55, 0.7)),
    at(0.5, 0.5),
    at(1, 0),
  ];
  const spine = [at(0.2, -0.05), at(-0.05, 0.3), at(0.1, 0.55), at(0, 1)];
  const hatching = times(5, (index) => `M${at(0.16 + index * 0.12, 0.6 - index * 0.11)}l-5 13`);
  return [
    path(polygon(skyline), linear(['#fffaf0', [lit, 1, 0.55], [lit, 0.9, 0.8], [lit, 0]])),
    path(polygon([...skyline.slice(3), ...spine]), linear([shaded, [shaded, 0.7], [shaded, 0]])),
    line(polyline(skyline), INK, 2),
    line(polyline(spine) + hatching.join(''), INK, 0.9),
  ];
}

export const snowyMountain = (random) => mountain(random, ['#eef4f8', '#6a86c0']);

export function tree(random) {
  const colour = random.pick(['#6f9a48', '#86a850', '#5a8a4a', '#6f9a48', '#c8963a']);
  const leaves = linear([lighten(colour, 0.35), colour, darken(colour, 0.25)], 1, 1);
  return [
    ellipse(3, 0, 10, 3, INK, { fillOpacity: 0.2 }),
    line('M0 0v-9', INK, 2),
    path('M-7-6a6 6 0 0 1-1-11a8 8 0 0 1 16 0a6 6 0 0 1-1 11Z', leaves, outline(INK, 1.3)),
  ];
}

export const pine = () => [
  line('M0 0v-6', INK, 2),
  path('M0-30l6 11h-2l6 14h-20l6-14h-2Z', linear(['#7aa87a', '#2f5e50'], 1, 0), outline(INK, 1.2)),
];

export const dune = () => [
  path('M-28 0q18-4 28-16q8 12 28 16Z', linear(['#d8963a', ['#e8b060', 0]])),
  line('M-28 0q18-4 28-16q8 12 28 16M0-16q-2 10 6 16', '#8a5424', 1.2),
];

export const palmTree = () => icon('palm-tree', { y: -16, size: 36 }, '#5a8a3a', outline(INK, 12));

export const knoll = () => [
  path('M-24 0q22-30 48 0Z', linear(['#a8b060', ['#b0b060', 0]])),
  line('M-24 0q22-30 48 0M8-10l-3 6M14-6l-3 5', INK, 1.2),
];

export const marsh = () => [
  ellipse(0, 1, 15, 4, '#6fa8a4', { fillOpacity: 0.75 }),
  line('M-5 0l-3-8M0 0v-12M5 0l3-9M-12 1h24M-6 4h14', '#2f5458', 1),
  line('M0-10v-4M8-9l.6-2', '#7a4a26', 2.4),
];

export const barrow = () => path('M-5 0v-9a5 5 0 0 1 10 0v9Z', '#b0a4bc', outline(INK, 1.2));
export const tuft = () => line('M-5 0l-2-5M0 0v-7M5 0l2-5', INK, 1, { strokeOpacity: 0.5 });
export const wave = () =>
  line('M-16 0q5 0 8-5q3 5 8 5q5 0 8-5q3 5 8 5', '#2f6468', 1.1, { strokeOpacity: 0.55 });

export function compassRose() {
  const point = (rotate, length, [left, right]) =>
    place(
      { rotate },
      path(`M0 0L-12-14L0 ${-length}Z`, left, outline(INK, 1.4)),
      path(`M0 0L12-14L0 ${-length}Z`, right, outline(INK, 1.4)),
    );
  return [
    circle(0, 0, 70, '#f0dcaa', outline(INK, 2)),
    circle(0, 0, 60, 'none', { ...outline(INK, 7), strokeDasharray: 11.78 }),
    circle(0, 0, 55, 'none', outline(INK, 1)),
    times(4, (quarter) => point(quarter * 90 + 45, 56, ['#f8ecc8', '#27459a'])),
    times(4, (quarter) => point(quarter * 90, 92, ['#f0c05a', '#b8283c'])),
    gem(0, 0, 7, '#3fc6d9'),
  ];
}
