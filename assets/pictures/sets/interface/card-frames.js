// The eight card frames, each with the mask of its window and the glow of its outline.

import { darken, LEAD, lighten, METALS } from '../../toolkit/colour.js';
import { bevel, mottle } from '../../toolkit/filters.js';
import { gem, ribbon, trim, vine } from '../../toolkit/gilt.js';
import { linear, metal } from '../../toolkit/paint.js';
import { circleShape, notchedShape } from '../../toolkit/shapes.js';
import { circle, clip, group, mirrored, path, place } from '../../toolkit/svg.js';
import { CARD_SCALE, cardGlow, cardSprite } from './card-sheet.js';
import { cutOut, faintLattice, innerShade, raised, sprite, vellum, WHITE } from './materials.js';

const TEXT_BOX = notchedShape(22, 258, 256, 134, 12);
const KIND_TAG = notchedShape(86, 389, 128, 25, 6);
const ART_CENTRE = { x: 150, y: 129.2 };

const KINDS = {
  creature: {
    colour: '#2f7a45',
    metalName: 'gold',
    edge: 'M0 68Q0 30 44 16Q150-18 256 16Q300 30 300 68V396Q300 420 276 420H24Q0 420 0 396Z',
    opening: 'M22 250V112C22 44 84 18 150 18S278 44 278 112V250Z',
    gemY: 7,
  },
  spell: {
    colour: '#2c55b8',
    metalName: 'steel',
    edge: 'M0 50Q90 36 150-12Q210 36 300 50V396Q276 396 276 420H24Q24 396 0 396Z',
    opening: 'M22 250V124C22 62 110 52 150 12C190 52 278 62 278 124V250Z',
    gemY: 5,
  },
  equipment: {
    colour: '#1f7f86',
    metalName: 'copper',
    edge: 'M40 4H260L300 44V380L260 420H40L0 380V44Z',
    opening: 'M22 250V68L66 24H234L278 68V250Z',
    gemY: 13,
    rivets: [
      [44, 21],
      [12, 305],
      [12, 370],
      [46, 406],
    ],
  },
  artifact: {
    colour: '#b8741f',
    metalName: 'gold',
    edge: 'M0 50Q34 50 34 22H84Q150-20 216 22H266Q266 50 300 50V380Q266 384 266 420H34Q34 384 0 380Z',
    opening: circleShape(150, 135, 117),
    gemY: 8,
  },
  weapon: {
    colour: '#4a5268',
    metalName: 'steel',
    edge: 'M0 2L70 18L150-6L230 18L300 2V378L150 430L0 378Z',
    opening: 'M22 250V116L74 42L150 16L226 42L278 116V250Z',
    textBox: 'M22 258H278V370L200 396H100L22 370Z',
    gemY: 7,
  },
  skill: {
    colour: '#c8502a',
    metalName: 'copper',
    edge: 'M0 8H300V426L226 408L150 424L74 408L0 426Z',
    opening: 'M76 26H224L282 138L224 250H76L18 138Z',
    gemY: 16,
  },
  sigil: {
    colour: '#6a35a8',
    metalName: 'steel',
    edge: 'M0 120C0 40 60 0 150 0S300 40 300 120V350C300 406 240 424 150 424S0 406 0 350Z',
    opening: 'M76 250V214C0 204 0 78 80 76C90-2 210-2 220 76C300 78 300 204 224 214V250Z',
    textBox: 'M22 258H278V350C278 390 230 398 150 398S22 390 22 350Z',
    gemY: 8,
  },
  hero: {
    colour: '#a51f35',
    metalName: 'gold',
    edge: 'M0 10Q44 44 76 2Q116 34 150-14Q184 34 224 2Q256 44 300 10V400L280 420H20L0 400Z',
    opening: 'M24 250V108Q24 66 70 58Q90 32 150 26Q210 32 230 58Q276 66 276 108V250Z',
    gemY: 13,
  },
};

function enamelledBody({ colour, metalName, edge }) {
  const vines = [
    vine({ x: 13, y: 160, scale: 0.9, rotate: -82 }, metalName),
    vine({ x: 14, y: 234, scale: 0.6, rotate: -80 }, metalName),
  ];
  const glaze = linear([lighten(colour, 0.1), colour, darken(colour, 0.45)], 0.4, 1);
  return [
    raised(edge, LEAD, 5),
    path(edge, glaze, { filter: mottle(0.04, 0.3) }),
    faintLattice(edge, 0.22, METALS[metalName][0]),
    innerShade(edge, 14),
    clip(edge, group({ filter: bevel(0.5) }, mirrored(150, vines))),
  ];
}

function frame(kind) {
  const { colour, metalName, edge, opening, gemY, textBox = TEXT_BOX, rivets = [] } = kind;
  const rivet = ([x, y]) => circle(x, y, 4.5, metal(metalName), { filter: bevel(0.6) });
  return [
    cutOut(opening, enamelledBody(kind)),
    innerShade(opening, 13, LEAD, 0.6),
    trim(opening, 5.5, metalName),
    vellum(textBox, 9),
    trim(textBox, 2.4, metalName),
    trim(edge, 6, metalName),
    mirrored(150, rivets.map(rivet)),
    ribbon(150, 254, 268, 40, colour, metalName),
    path(KIND_TAG, darken(colour, 0.6)),
    trim(KIND_TAG, 2, metalName),
    gem(150, gemY, 7, lighten(colour, 0.15)),
  ];
}

/** Covers the same square as the card's art. */
const windowMask = (opening) => place({ x: -ART_CENTRE.x, y: -ART_CENTRE.y }, path(opening, WHITE));

export const pictures = Object.entries(KINDS).flatMap(([name, kind]) => [
  cardSprite(`frames/${name}`, () => frame(kind)),
  cardGlow(`frames/${name}-glow`, kind.edge),
  sprite(`frames/${name}-mask`, [70, 70], () => windowMask(kind.opening), {
    scale: CARD_SCALE,
    density: 4,
  }),
]);
