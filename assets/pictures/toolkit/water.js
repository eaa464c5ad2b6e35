// Still water, and what floats on it.

import { LAMPLIGHT, LEAD } from './colour.js';
import { filter } from './filters.js';
import { glow } from './light.js';
import { linear } from './paint.js';
import { element, ellipse, path, place } from './svg.js';

/** A filter that breaks up a reflection. */
export const RIPPLES = filter(
  0,
  element('feTurbulence', { type: 'fractalNoise', baseFrequency: '.006 .16', numOctaves: 2 }),
  element('feColorMatrix', { values: '1 0 0 0 0 0 0 0 0 .5 0 0 0 0 0 0 0 0 0 1' }),
  element('feDisplacementMap', {
    in: 'SourceGraphic',
    scale: 40,
    xChannelSelector: 'R',
    yChannelSelector: 'G',
  }),
);

export function floatingLamp([x, y, size]) {
  return place(
    { x, y, scale: size / 10 },
    glow(0, 0, 32, LAMPLIGHT, 0.7),
    glow(0, 14, 6, LAMPLIGHT, 0.8, 16),
    path('M-4 5l-1-10h10l-1 10z', linear(['#ff9a3a', '#fff3c0'])),
    ellipse(0, 5.5, 7, 1.3, LEAD),
  );
}
