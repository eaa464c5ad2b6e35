// Puts a head and shoulders together from the `portrait` of a recipe.

import { MIDDLE } from '../cards/stage.js';
import { LEAD } from '../toolkit/colour.js';
import { filter, mottle } from '../toolkit/filters.js';
import { GLAZES } from '../toolkit/glazes.js';
import { clip, element, ellipse, group, path, place } from '../toolkit/svg.js';
import { drawEars, drawFace, drawMouth, EARS, FACES, MARKS, MOODS } from './faces.js';
import { GARMENTS } from './garments.js';
import { BEARDS, HAIR } from './hair.js';
import { HEADGEAR } from './headgear.js';
import { pane, shade, symmetric } from './pieces.js';

export const EYE_LEVEL = 148;
const ZOOM = 1.12;

const CLOTHS = Object.fromEntries(
  Object.entries(GLAZES).map(([name, { ramp }]) => [name, ramp[1]]),
);

export const PORTRAIT_CHOICES = {
  face: FACES,
  mood: MOODS,
  ears: EARS,
  hair: HAIR,
  beard: BEARDS,
  headgear: HEADGEAR,
  garment: GARMENTS,
  marks: MARKS,
};

export const PORTRAIT_COLOURS = {
  skin: {
    pale: '#f8dcc8',
    fair: '#f4c29c',
    tan: '#dca070',
    brown: '#b07448',
    dark: '#80503a',
    green: '#86b44c',
    grey: '#a8b0c0',
    blue: '#8cb8e4',
    red: '#d85848',
    violet: '#a888cc',
    bone: '#ece2c4',
  },
  hairColour: {
    black: '#342c4c',
    brown: '#74452c',
    auburn: '#a4402a',
    red: '#dc642a',
    blond: '#f0bc4c',
    grey: '#9c9cb4',
    white: '#eeeefa',
    blue: '#4c7cd8',
    green: '#4c9c58',
    violet: '#8c54c4',
  },
  eyes: {
    brown: '#8a5424',
    blue: '#2c8ce0',
    green: '#2cb878',
    grey: '#8498b4',
    amber: '#ffb82e',
    red: '#f03838',
    violet: '#b060f0',
    ice: '#6fe6ff',
  },
  cloth: CLOTHS,
  trim: CLOTHS,
};

const DEFAULTS = {
  face: 'square',
  mood: 'calm',
  ears: 'round',
  hair: 'short',
  beard: 'none',
  headgear: 'none',
  garment: 'robe',
  skin: 'fair',
  hairColour: 'brown',
  eyes: 'brown',
  cloth: 'royal',
  trim: 'gold',
};
const SKULL_DEFAULTS = { hair: 'bald', skin: 'bone', eyes: 'green' };

/** The portrait's fields with the defaults filled in, and colour names turned into colours. */
function lookOf(portrait) {
  const look = { ...DEFAULTS, ...(portrait.face === 'skull' && SKULL_DEFAULTS), ...portrait };
  for (const [field, colours] of Object.entries(PORTRAIT_COLOURS)) {
    look[field] = colours[look[field]] ?? look[field];
  }
  return { ...look, marks: [look.marks ?? []].flat() };
}

/** A heavy lead around the whole figure, and a line of light outside it. */
function leadedEdge() {
  const swollen = (colour, shift, result) => [
    element('feOffset', { in: 'swollen', dx: shift, dy: shift, result: 'shifted' }),
    element('feFlood', { floodColor: colour }),
    element('feComposite', { in2: 'shifted', operator: 'in', result }),
  ];
  return filter(
    4,
    element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: 1.2 }),
    element('feColorMatrix', { values: `${'0 '.repeat(18)}8 -0.5`, result: 'swollen' }),
    swollen('#ffe9b0', -1.6, 'light'),
    swollen(LEAD, 0, 'lead'),
    element(
      'feMerge',
      {},
      ['light', 'lead', 'SourceGraphic'].map((layer) => element('feMergeNode', { in: layer })),
    ),
  );
}

function neck({ face, skin }) {
  const half = FACES[face].delicate || FACES[face].bare ? 15 : 20;
  const d = symmetric(`M0 30H${half}V58Q${half + 2} 70 40 76V124H0`);
  return pane(
    d,
    shade(skin, 0.08),
    ellipse(2, 52, 26, 19, shade(skin, 0.7), { fillOpacity: 0.45 }),
  );
}

function person(look) {
  const [hair, beard] = [HAIR[look.hair], BEARDS[look.beard]];
  const [headgear, garment] = [HEADGEAR[look.headgear], GARMENTS[look.garment]];
  const hidden = headgear.covers === 'all';
  const { bare } = FACES[look.face];
  const visible = { crown: 'M-99-28H99V170H-99Z', all: symmetric('M0-50L44-20V60H0') }[
    headgear.covers
  ];
  const tresses = (draw) =>
    draw && (visible ? clip(visible, draw(look.hairColour)) : draw(look.hairColour));
  return [
    garment.back?.(look),
    headgear.back?.(look),
    tresses(hair.back),
    neck(look),
    garment.front(look),
    !hidden && [tresses(hair.locks), !bare && drawEars(look)],
    drawFace(look),
    look.headgear !== 'ninja-hood' && tresses(hair.front),
    beard.under?.(look.hairColour, look.face),
    !bare && drawMouth(look),
    beard.over?.(look.hairColour),
    look.marks.map((mark) => MARKS[mark].worn?.(look)),
    headgear.front?.(look),
  ];
}

/** Shoulders without a head, for a subject to sit on. */
function bust(look) {
  const garment = GARMENTS[look.garment];
  return [
    garment.back?.(look),
    path(symmetric('M0 20H22L30 124H0'), shade(look.cloth, 0.75)),
    garment.front(look),
  ];
}

/** A drawn person or, if `head` is given, that drawing on the portrait's shoulders. */
export function drawPortrait(portrait, head) {
  const look = lookOf(portrait);
  const glass = group({ filter: mottle(0.05, 0.1, 2) }, head ? bust(look) : person(look));
  return [
    place({ x: MIDDLE, y: EYE_LEVEL, scale: ZOOM }, group({ filter: leadedEdge() }, glass)),
    head,
  ];
}
