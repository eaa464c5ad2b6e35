// Sliders, bars, fields and drop-downs.

import { CREAM, darken, LEAD, lighten, NIGHT } from '../../toolkit/colour.js';
import { bevel } from '../../toolkit/filters.js';
import { gem, trim } from '../../toolkit/gilt.js';
import { linear, metal } from '../../toolkit/paint.js';
import { roundedShape, starShape } from '../../toolkit/shapes.js';
import { group, line, outline, path } from '../../toolkit/svg.js';
import {
  enamel,
  GILT,
  innerShade,
  leaded,
  MAIN,
  plateShape,
  SECONDARY,
  sprite,
  vellum,
} from './materials.js';

const pill = (width, height) =>
  roundedShape(-width / 2, -height / 2, width, height, Math.min(width, height) / 2);

const groove = (shape) => [
  path(shape, linear([darken(NIGHT, 0.8), NIGHT])),
  innerShade(shape, 8),
  trim(shape, 3.4),
];

function liquid(shape, colour) {
  const tones = [
    [lighten(colour, 0.7), 1, 0],
    [lighten(colour, 0.2), 1, 0.45],
    [colour, 1, 0.5],
    [darken(colour, 0.35), 1, 1],
  ];
  return path(shape, linear(tones));
}

const knob = () => [
  group({ filter: bevel(1) }, leaded(starShape(0, 0, 8, 28, 22), metal(), 1.8)),
  gem(0, 0, 13, MAIN),
];

function textField() {
  const field = plateShape(468, 68, 8);
  return [vellum(field, 12), trim(field, 4)];
}

function dropDown() {
  const box = plateShape(384, 64, 8);
  return [enamel(box, SECONDARY), trim(box, 4.5)];
}

const scrollThumb = () => [
  path(pill(17, 114), linear([CREAM, '#f0c05a', '#a8691f'], 1, 0), outline(LEAD, 2.5)),
  line('M-2-46V46', CREAM, 1.5, { opacity: 0.6 }),
];

const ends = (width) => ({ border: [width, 0, width, 0] });

export const pictures = [
  sprite('ui/slider-track', [200, 16], () => groove(pill(392, 24)), ends(10)),
  sprite('ui/slider-fill', [200, 16], () => liquid(pill(386, 18), '#e8a02e'), ends(8)),
  sprite('ui/slider-knob', [34, 34], knob, { density: 3 }),
  sprite('ui/progress-track', [240, 24], () => groove(pill(472, 40)), ends(14)),
  sprite('ui/progress-fill', [240, 24], () => liquid(pill(465, 33), '#2f9ae8'), ends(12)),
  sprite('ui/text-field', [240, 40], textField, { border: [12, 12, 12, 12] }),
  sprite('ui/dropdown', [200, 40], dropDown, { border: [14, 12, 14, 12] }),
  sprite('ui/dropdown-arrow', [20, 16], () => leaded('M-14-9H14L0 10Z', GILT, 2), { density: 3 }),
  sprite(
    'ui/scroll-track',
    [12, 120],
    () => path(pill(12, 234), LEAD, { ...outline('#a8691f', 2), fillOpacity: 0.55 }),
    {
      border: [0, 8, 0, 8],
    },
  ),
  sprite('ui/scroll-thumb', [12, 60], scrollThumb, { border: [0, 8, 0, 8] }),
];
