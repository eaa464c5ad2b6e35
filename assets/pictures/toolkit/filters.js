// Values for the `filter` attribute. feDropShadow is avoided: rsvg-convert drops its element.

import { define, element, join } from './svg.js';

/** A filter whose region exceeds the shape's box by `margin` per cent on every side. */
export function filter(margin, ...steps) {
  const [start, extent] = [`${-margin}%`, `${100 + 2 * margin}%`];
  const region = { x: start, y: start, width: extent, height: extent };
  return define('filter', { ...region, colorInterpolationFilters: 'sRGB' }, steps);
}

/**
 * A step that paints the edge of the shape left bare when it is shifted by (dx, dy): positive
 * shifts paint the upper left. It paints onto the result named `onto`, and is named 'edged'.
 */
export function edgeStep({ dx, dy, softness = 0, colour, opacity, onto = 'SourceGraphic' }) {
  return join(
    element('feOffset', { in: 'SourceAlpha', dx, dy }),
    softness > 0 && element('feGaussianBlur', { stdDeviation: softness }),
    element('feComposite', { in: 'SourceAlpha', operator: 'out', result: 'edge' }),
    element('feFlood', { floodColor: colour, floodOpacity: opacity }),
    element('feComposite', { in2: 'edge', operator: 'in' }),
    element('feComposite', { in2: onto, operator: 'atop', result: 'edged' }),
  );
}

function shadowStep(softness, drop, opacity, under) {
  const violet = `0 0 0 0 .03 0 0 0 0 .01 0 0 0 0 .06 0 0 0 ${opacity} 0`;
  return join(
    element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: softness }),
    element('feOffset', { dy: drop }),
    element('feColorMatrix', { values: violet, result: 'shadow' }),
    element('feComposite', { in: under, in2: 'shadow' }),
  );
}

export const blur = (softness, margin = 40) =>
  filter(margin, element('feGaussianBlur', { stdDeviation: softness }));

export const shadow = (softness = 5, drop = 5, opacity = 0.7) =>
  filter(35, shadowStep(softness, drop, opacity, 'SourceGraphic'));

/** Raised metal: lit above, shaded below, casting a small shadow. */
export function bevel(depth = 1) {
  const shaded = { dx: -0.7 * depth, dy: -1.3 * depth, softness: 0.5 * depth };
  const lit = { dx: 0.7 * depth, dy: 1.2 * depth, softness: 0.3 * depth };
  return filter(
    20,
    edgeStep({ ...shaded, colour: '#3a1708', opacity: 0.6 }),
    edgeStep({ ...lit, colour: '#fffbe6', opacity: 0.9, onto: 'edged' }),
    shadowStep(0.9 * depth, 1.3 * depth, 0.8, 'edged'),
  );
}

/** A thin line of light along the edges that face away from (dx, dy). */
export const rim = (colour, dx = 0, dy = 2, opacity = 0.9) =>
  filter(2, edgeStep({ dx, dy, colour, opacity }));

/** Cloudy unevenness, as of enamel or vellum. Slow: about a second for each million pixels. */
export function mottle(frequency = 0.02, strength = 0.35, detail = 4) {
  const noise = { type: 'fractalNoise', baseFrequency: frequency, numOctaves: detail, seed: 4 };
  const multiply = { operator: 'arithmetic', k1: 2 * strength, k3: 1 - strength };
  return filter(
    0,
    element('feTurbulence', noise),
    element('feColorMatrix', { values: '1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 0 0 0 0 1' }),
    element('feComposite', { in2: 'SourceGraphic', ...multiply }),
    element('feComposite', { in2: 'SourceAlpha', operator: 'in' }),
  );
}
