// The silhouettes of game-icons.net. Each is drawn in a box of 512 by 512.

import { createRequire } from 'node:module';
import svgpath from 'svgpath';
import { path, place } from './svg.js';

export const ICON_SIZE = 512;

// Required on first use: the set is six megabytes, and a build with nothing to draw skips it.
const iconSet = () => createRequire(import.meta.url)('@iconify-json/game-icons/icons.json').icons;

export const iconNames = () => Object.keys(iconSet());
export const isIcon = (name) => Object.hasOwn(iconSet(), name);

/** The path data of an icon, in absolute coordinates. */
export function iconShape(name) {
  if (!isIcon(name)) throw new Error(`there is no icon "${name}"`);
  const paths = [...iconSet()[name].body.matchAll(/ d="([^"]+)"/g)];
  return paths.map(([, d]) => svgpath(d).abs().round(2).toString()).join('');
}

/** Puts something drawn in an icon's box at (x, y), its centre, with sides of `size`. */
export function inIconBox({ size = ICON_SIZE, ...placement }, ...children) {
  const centred = place({ x: -ICON_SIZE / 2, y: -ICON_SIZE / 2 }, children);
  return place({ ...placement, scale: size / ICON_SIZE }, centred);
}

/** An icon in a single paint, for emblems on buttons and badges. */
export const icon = (name, placement, fill, more) =>
  inIconBox(placement, path(iconShape(name), fill, more));
