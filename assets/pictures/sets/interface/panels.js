// Panels, ribbons, rows and backdrops: what the menus' text lies on.

import { CREAM, CRIMSON, darken, LEAD, lighten, NIGHT } from '../../toolkit/colour.js';
import { shadow } from '../../toolkit/filters.js';
import { lattice, trim } from '../../toolkit/gilt.js';
import { glow, grain, motes, vignette } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { roseWindow, stars } from '../../toolkit/scenery.js';
import { circleShape, roundedShape } from '../../toolkit/shapes.js';
import { circle, group, line, mirrored, outline, path, rect } from '../../toolkit/svg.js';
import {
  faintLattice,
  innerShade,
  plateShape,
  raised,
  SECONDARY,
  sprite,
  vellum,
  WHITE,
} from './materials.js';

const DEEP_SHADE = '#07040f';
const BUBBLE_PAPER = '#fbf1d6';

const allSides = (width) => ({ border: [width, width, width, width] });

function nightSlab(latticeOpacity, ...inset) {
  const slab = plateShape(776, 776, 20);
  return [
    path(slab, linear([lighten(NIGHT, 0.05), darken(NIGHT, 0.5)]), { filter: shadow(4, 3, 0.8) }),
    faintLattice(slab, latticeOpacity),
    innerShade(slab, 24),
    inset,
    trim(slab, 8),
  ];
}

const nightPanel = () =>
  nightSlab(0.06, line(plateShape(750, 750, 20), '#e6b34f', 1.4, { opacity: 0.45 }));

/** An open frame, to lay over a picture. */
function pictureFrame() {
  const edge = roundedShape(-112, -112, 224, 224, 4);
  return [innerShade(edge, 10), trim(edge, 7)];
}

function vellumInset(side) {
  const sheet = plateShape(side, side, 13);
  return [vellum(sheet, 18), trim(sheet, 3.4)];
}

/** Straight between its tails, so that it may be stretched to any title. */
function titleRibbon(colour) {
  const band = 'M-256-36Q-240-42-210-42H210Q240-42 256-36V34Q240 28 210 28H-210Q-240 28-256 34Z';
  const cloth = [darken(colour, 0.55), darken(colour, 0.05), darken(colour, 0.55)];
  const tail = [
    path('M226-20H294L275 13L294 47H226Z', darken(colour, 0.42), outline(LEAD, 3.5)),
    path('M226 47V26L256 34Z', darken(colour, 0.8), outline(LEAD, 2)),
  ];
  return [
    group({ filter: shadow(3, 3) }, mirrored(0, tail), path(band, linear(cloth, 1, 0))),
    faintLattice(band, 0.06, CREAM),
    innerShade(band, 12, LEAD, 0.35),
    trim(band, 4.4),
  ];
}

function plainRow() {
  const row = plateShape(590, 94, 10);
  return [
    path(row, linear(['#fbf1d6', '#ecd7a6']), outline('#b08a50', 2)),
    innerShade(row, 8, '#8a5a22', 0.2),
  ];
}

function enamelPlate(shape, colour, trimWidth) {
  return [
    raised(shape, linear([lighten(colour, 0.06), darken(colour, 0.42)]), 1.6),
    innerShade(shape, 10, LEAD, 0.4),
    trim(shape, trimWidth),
  ];
}

function speechBubble() {
  const bubble = roundedShape(-190, -70, 380, 138, 30);
  return [
    raised(bubble, BUBBLE_PAPER, 2.5),
    innerShade(bubble, 12, '#8a5a22', 0.3),
    trim(bubble, 4.5),
  ];
}

/** Its open top covers the bubble's trim. */
function speechTail() {
  const edge = 'M-22-13Q-8-4-6 20Q12 4 22-13';
  return [trim(edge, 4.5), path('M-21-20V-15Q-6-7-4 14Q10 1 19-14L21-15V-20Z', '#f3e4c2')];
}

function portraitRing() {
  const ring = circleShape(0, 0, 92);
  return [innerShade(ring, 18), trim(ring, 9)];
}

function backdrop(random) {
  const [width, height] = [1400, 600];
  const sheet = (fill, more) => rect(-8, -8, width + 16, height + 16, fill, more);
  const rose = {
    x: 700,
    y: 300,
    radius: 120,
    colour: '#7f96f0',
    panes: 32,
    rings: 7,
    strength: 0.3,
  };
  return [
    sheet(radial(['#2d3472', '#1b1c4c', '#0e0b22'], 0.5, 0.5, 0.7)),
    sheet(lattice('#8fa0ff', 18), { opacity: 0.06 }),
    stars(random, 170, [0, 0, width, height * 1.3], '#aab8f0'),
    roseWindow(random, rose),
    glow(700, 640, 700, '#8a3f7a', 0.5, 260),
    glow(700, 300, 330, '#6f86e0', 0.25),
    motes(random, 26, [0, 260, width, 340], '#ffd070', 0.7),
    vignette(width, height, DEEP_SHADE, 0.55),
    grain(width, height, 2 / 3),
  ];
}

const softShade = () =>
  circle(
    0,
    0,
    128,
    radial([
      [DEEP_SHADE, 1, 0],
      [DEEP_SHADE, 0.8, 0.35],
      [DEEP_SHADE, 0.25, 0.7],
      [DEEP_SHADE, 0, 1],
    ]),
  );

const ROW = plateShape(588, 90, 10);

export const pictures = [
  sprite('ui/panel', [400, 400], nightPanel, { ...allSides(30), density: 2 }),
  sprite('ui/panel-vellum', [400, 400], () => nightSlab(0.3, vellumInset(728)), {
    ...allSides(36),
    density: 2,
  }),
  sprite('ui/vellum', [300, 300], () => vellumInset(590), { ...allSides(20), density: 2 }),
  sprite('ui/frame', [120, 120], pictureFrame, allSides(20)),
  sprite('ui/ribbon-crimson', [300, 56], () => titleRibbon(CRIMSON), { border: [48, 0, 48, 0] }),
  sprite('ui/ribbon-blue', [300, 56], () => titleRibbon('#2b3f8c'), { border: [48, 0, 48, 0] }),
  sprite('ui/row', [300, 52], plainRow, allSides(12)),
  sprite('ui/row-selected', [300, 52], () => enamelPlate(ROW, SECONDARY, 4.5), allSides(12)),
  sprite(
    'ui/plate',
    [120, 32],
    () => enamelPlate(plateShape(228, 52, 8), NIGHT, 3.4),
    allSides(10),
  ),
  sprite('ui/speech-bubble', [200, 80], speechBubble, allSides(24)),
  sprite('ui/speech-tail', [28, 26], speechTail),
  sprite('ui/portrait-ring', [100, 100], portraitRing),
  sprite('ui/portrait-mask', [100, 100], () => circle(0, 0, 92, WHITE)),
  sprite('ui/shade', [128, 128], softShade, { density: 1 }),
  { name: 'ui/white', size: [4, 4], density: 1, draw: () => rect(0, 0, 4, 4, WHITE) },
  {
    name: 'ui/vignette',
    size: [320, 180],
    density: 1,
    draw: () => vignette(320, 180, DEEP_SHADE, 0.9),
  },
  { name: 'ui/backdrop', size: [1400, 600], density: 1.5, opaque: true, draw: backdrop },
];
