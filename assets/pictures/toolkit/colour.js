// The game's palette, and arithmetic on '#rrggbb' colours.

export const LEAD = '#150f24';
export const NIGHT = '#1d2456';
export const VELLUM = '#f1dfb4';
export const CREAM = '#fff6d8';
export const GOLD = '#f0c05a';
export const CRIMSON = '#a51f35';
export const LAMPLIGHT = '#ffb347';
const SHADE = '#170d30';

/** The bands of each metal, from its lit edge to its shaded one. */
export const METALS = {
  gold: ['#fff0b3', '#f0c05a', '#c08228', '#ffe08a', '#d59a38', '#a8691f'],
  steel: ['#f4f8ff', '#b4c2d6', '#66748f', '#d2dcea', '#8391ab', '#4a5570'],
  copper: ['#ffdcc0', '#e0925c', '#94482a', '#f0ae7a', '#a85a34', '#6a2f1c'],
};

/** Red, green and blue, each from 0 to 255. */
export const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

export function mix(from, to, amount) {
  const share = Math.min(1, Math.max(0, amount));
  const target = channels(to);
  const mixed = channels(from).map((value, i) => Math.round(value + (target[i] - value) * share));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

// Light is cream and shade is violet: never white, black or grey.
export const lighten = (colour, amount) => mix(colour, CREAM, amount);
export const darken = (colour, amount) => mix(colour, SHADE, amount);

/** The colour found `fraction` of the way through a list of colours. */
export function along(colours, fraction) {
  const position = Math.min(0.9999, Math.max(0, fraction)) * (colours.length - 1);
  const index = Math.floor(position);
  return mix(colours[index], colours[index + 1], position - index);
}
