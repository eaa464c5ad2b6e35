// The square on which a card's picture is drawn, and the light that falls on it.

import { along, channels, darken } from '../toolkit/colour.js';

export const SIDE = 300;
export const MIDDLE = SIDE / 2;
export const HORIZON = 218;
/** Scenery reaches a little past the picture's edges. */
export const [LEFT, RIGHT, BOTTOM] = [-8, SIDE + 8, SIDE + 8];

/** Each sky from its top to its horizon, and then its light. */
export const SKIES = {
  dusk: ['#232258', '#8a3f7a', '#f08a5d', '#ffdf9a'],
  night: ['#0d1240', '#1f3f86', '#4f8fc4', '#d4f3ff'],
  wood: ['#0b2f3a', '#17695f', '#79c07a', '#f4f7b0'],
  ember: ['#2a0c2a', '#8c1f32', '#ee6a2c', '#ffd97a'],
  dawn: ['#24508f', '#5fa4c9', '#f6cfa0', '#fff6d8'],
  hex: ['#1a0d3a', '#54258a', '#b95cc4', '#ffd0f0'],
  bog: ['#0c1a24', '#17474a', '#3fa584', '#ccffd8'],
  gold: ['#4a1f2a', '#b25a2a', '#f2b04a', '#fff3c0'],
  ice: ['#14286a', '#3478b8', '#94dcec', '#f4ffff'],
  storm: ['#12142e', '#363e70', '#7c8cb4', '#e4ecff'],
  blood: ['#16081e', '#58122e', '#c0303c', '#ffb8a0'],
  rose: ['#38246a', '#a8508e', '#f8a0a8', '#fff0dc'],
  deep: ['#06163a', '#0c4c78', '#22a8b4', '#c8fff4'],
};

/** A colour less its grey, as a direction: two of these point the same way for the same hue. */
function hueOf(colour) {
  const values = channels(colour);
  const grey = (values[0] + values[1] + values[2]) / 3;
  const strength = Math.hypot(...values.map((value) => value - grey)) || 1;
  return values.map((value) => (value - grey) / strength);
}

/** How well a colour stands out against a sky. Sharing the sky's hue counts against it. */
export function contrast(colour, skyName) {
  const sky = along(SKIES[skyName], 0.55);
  const difference = Math.hypot(...channels(colour).map((value, i) => value - channels(sky)[i]));
  const likeness = hueOf(colour).reduce((sum, value, i) => sum + value * hueOf(sky)[i], 0);
  return difference * (1 - 0.5 * Math.max(0, likeness));
}

/**
 * What settings and accents draw with. `tone(nearness)` is the colour of scenery: that of the
 * horizon at 0, and nearly black at 1.
 */
export function stageFor(skyName, random) {
  const [top, middle, low, light] = SKIES[skyName];
  const dark = darken(top, 0.55);
  const tone = (nearness) => along([low, middle, top, dark], nearness);
  return { random, top, middle, low, light, dark, tone };
}
