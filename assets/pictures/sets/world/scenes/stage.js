// What all backdrops share. They are drawn 2100 by 900 points with x = 0 in the middle. A 4:3
// window shows them out to ±600, and dialogue covers what lies below y = 600.

import { stageFor } from '../../../cards/stage.js';
import { along, mix } from '../../../toolkit/colour.js';
import { grain, vignette } from '../../../toolkit/light.js';
import { Random } from '../../../toolkit/random.js';
import { place } from '../../../toolkit/svg.js';
import { Brush } from '../models/brush.js';

const [WIDTH, HEIGHT] = [2100, 900];
export const EDGE = WIDTH / 2 + 14;
export const BOTTOM = HEIGHT + 14;
export const HORIZON = 570;

/** A card's stage, and `brush(nearness, veil)`: the thicker the veil, the less colour shows. */
function stageWithBrush(sky, random, lamplight) {
  const stage = stageFor(sky, random);
  const brush = (nearness = 0.66, veil = 0.52) =>
    new Brush(random, {
      tint: (colour) => mix(mix(colour, stage.tone(0.62), 0.26), stage.tone(nearness), veil),
      rimLight: along(
        [stage.light, stage.low, stage.middle, stage.top],
        nearness * veil * 0.85 + 0.02,
      ),
      lamplight,
    });
  return { ...stage, brush };
}

/** A backdrop under the named sky. Two with one `seed` show the same land. */
export function backdrop(name, { sky, seed = name, lamplight }, draw) {
  const finished = () =>
    place(
      { scale: 2 / 3 },
      place({ x: WIDTH / 2 }, draw(stageWithBrush(sky, new Random(seed), lamplight))),
      vignette(WIDTH, HEIGHT, '#07040f', 0.4),
      grain(WIDTH, HEIGHT),
    );
  return { name, size: [1400, 600], density: 1.5, opaque: true, draw: finished };
}

/** Stands a model on (x, y). A negative scale turns it to face the other way. */
export const stand = (x, y, scale, ...model) =>
  place({ x, y, scale: Math.abs(scale), flip: scale < 0 }, model);
