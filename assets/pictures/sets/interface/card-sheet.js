// Card faces and backs are drawn on a sheet of 300 by 420 points, from its top left corner.

import { place } from '../../toolkit/svg.js';
import { halo, sprite } from './materials.js';

export const CARD_SCALE = 0.26;

/** Moves the middle of a card's sheet to the origin. */
const centredCard = (...children) => place({ x: -150, y: -210 }, children);

export const cardSprite = (name, draw) =>
  sprite(name, [92, 128], (random) => centredCard(draw(random)), {
    scale: CARD_SCALE,
    density: 5.5,
  });

export const cardGlow = (name, edge) =>
  sprite(name, [112, 148], () => centredCard(halo(edge, 24)), { scale: CARD_SCALE, density: 2 });
