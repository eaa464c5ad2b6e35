// The buildings, props and trees of Vaskerron are each modelled once and painted with a brush:
// inked and in their own colours on a map, rim-lit and sunk in the evening air in a backdrop.
// Every model takes the brush first and stands on the origin. None uses a filter, as a picture
// holds hundreds of them.

import { CREAM, darken, LAMPLIGHT, LEAD, lighten, mix } from '../../../toolkit/colour.js';
import { glow } from '../../../toolkit/light.js';
import { linear, pattern } from '../../../toolkit/paint.js';
import { line, outline, path, place, rect } from '../../../toolkit/svg.js';

export const TIMBER = '#5a3428';
export const PLANK = '#a06a3c';
export const PLASTER = '#ecd2a0';
export const STONE = '#8e8cb0';
export const IRON = '#383c68';

const joints = (d) => line(d, LEAD, 0.7, { strokeOpacity: 0.36 });
const TEXTURES = {
  masonry: pattern(
    32,
    16,
    rect(0, 0, 16, 8, CREAM, { fillOpacity: 0.06 }),
    rect(8, 8, 16, 8, LEAD, { fillOpacity: 0.08 }),
    joints('M0 .4H32M0 8H32M.4 0V8M16 0V8M8 8V16M24 8V16'),
  ),
  tiles: pattern(8, 12, joints('M0 1a4 4.5 0 0 0 8 0M-4 7a4 4.5 0 0 0 8 0a4 4.5 0 0 0 8 0')),
  boards: pattern(6, 24, joints('M.5 0V24M3.5 6v5')),
  thatch: pattern(9, 12, joints('M1 0v7M4 4v8M7 1v6')),
};

/** Path data for a rectangle that stands on (x, y). */
export const block = (x, y, width, height) =>
  `M${x - width / 2} ${y}v${-height}h${width}v${height}Z`;

/** Path data for a round-headed opening that stands on (x, y). */
export const arch = (x, y, width, height) =>
  `M${x - width / 2} ${y}v${width / 2 - height}a${width / 2} ${width / 2} 0 0 1 ${width} 0V${y}Z`;

/** Path data for a pointed opening that stands on (x, y). */
export function lancet(x, y, width, height) {
  const [half, head] = [width / 2, width * 0.75];
  return (
    `M${x - half} ${y}v${head - height}q0 ${-head * 0.65} ${half} ${-head}` +
    `q${half} ${head * 0.35} ${half} ${head}V${y}Z`
  );
}

/** Path data for an ellipse. */
export const oval = (x, y, across, down) =>
  `M${x - across} ${y}a${across} ${down} 0 1 1 ${2 * across} 0` +
  `a${across} ${down} 0 1 1 ${-2 * across} 0Z`;

export class Brush {
  #tint;
  #rimLight;

  /**
   * `tint` turns a thing's own colour into the one that is seen. With a `rimLight` shapes are edged
   * in that colour, and without one in lead. `lamplight` is null where the lanterns have gone out.
   */
  constructor(random, { tint = (colour) => colour, rimLight, lamplight = LAMPLIGHT } = {}) {
    this.random = random;
    this.lamplight = lamplight;
    this.#tint = tint;
    this.#rimLight = rimLight;
  }

  /** A flat face, with one of the `TEXTURES` if it is named. */
  face(d, colour, texture) {
    return this.#solid(d, [lighten(colour, 0.12), darken(colour, 0.3)], [0.5, 1], texture);
  }

  /** A rounded body, lit from the left. */
  rounded(d, colour, texture) {
    const tones = [lighten(colour, 0.1), lighten(colour, 0.3), colour, darken(colour, 0.3)];
    return this.#solid(d, [...tones, darken(colour, 0.55)], [1, 0], texture);
  }

  /** Plain colour with no edge. */
  patch(d, colour, fillOpacity) {
    return path(d, this.#tint(colour), { fillOpacity });
  }

  stroke(d, colour, width, strokeOpacity) {
    return line(d, this.#tint(colour), width, { strokeOpacity });
  }

  /** A post, rail or branch: a stroke with an edge. */
  beam(d, colour, width) {
    const edge = this.#rimLight
      ? line(d, this.#rimLight, width, { transform: 'translate(-.5 -.4)' })
      : line(d, LEAD, width + 2);
    return [edge, this.stroke(d, colour, width)];
  }

  /** An opening with a light behind it. */
  opening(d, colour = this.lamplight) {
    const fill = colour ? linear([colour, mix(colour, CREAM, 0.75)]) : LEAD;
    return path(d, fill, outline(this.#tint(darken(TIMBER, 0.4)), 1.2));
  }

  shine(x, y, radius, opacity = 0.6) {
    return this.lamplight !== null && glow(x, y, radius, this.lamplight, opacity);
  }

  window(x, y, scale = 1) {
    return place(
      { x, y, scale },
      this.shine(0, 0, 19, 0.55),
      this.opening(arch(0, 6, 8, 13)),
      this.stroke('M0-7V6M-4 0H4', TIMBER, 0.8),
    );
  }

  /** A lantern that hangs from (x, y). */
  lantern(x, y, scale = 1) {
    return place(
      { x, y, scale },
      this.shine(0, 10, 42, 0.75),
      this.opening('M-4.6 6H4.6L3.4 16H-3.4Z'),
      this.lamplight !== null && path('M0 8q4 6 0 7q-4-1 0-7', '#fffdf0'),
      this.face('M-6.5 6.5L-1 2V0H1V2L6.5 6.5ZM-4.5 15.5h9v2h-9Z', '#b8741f'),
    );
  }

  #solid(d, tones, direction, texture) {
    const edge = this.#rimLight
      ? path(d, this.#rimLight, { transform: 'translate(-.8 -.7)' })
      : path(d, LEAD, outline(LEAD, 2.4));
    const fill = linear(tones.map(this.#tint), ...direction);
    return [edge, path(d, fill), texture && path(d, TEXTURES[texture])];
  }
}
