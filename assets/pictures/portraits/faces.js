// Faces: their outlines, features, ears and marks.

import { darken, GOLD, LEAD, lighten, mix } from '../toolkit/colour.js';
import { gem } from '../toolkit/gilt.js';
import { glow } from '../toolkit/light.js';
import { linear, radial } from '../toolkit/paint.js';
import { circle, clip, ellipse, line, outline, path, place } from '../toolkit/svg.js';
import { IVORY, paired, pane, shade, strokes, symmetric } from './pieces.js';

/** `delicate` faces have lashes, fine brows and full lips. */
export const FACES = {
  soft: { half: 'M0-56C26-56 39-38 39-10C39 14 35 32 21 46Q9 57 0 57', delicate: true },
  heart: { half: 'M0-56C28-56 40-38 40-10C40 12 32 30 16 48Q6 58 0 58', delicate: true },
  round: { half: 'M0-56C28-56 42-38 42-8C45 20 39 40 23 52Q11 59 0 59' },
  square: { half: 'M0-56C28-56 41-40 41-10L40 22Q38 40 26 50Q16 60 0 60' },
  lean: { half: 'M0-56C26-56 38-40 38-12Q39 10 33 24Q29 42 14 56Q7 62 0 62' },
  skull: { half: 'M0-56C30-56 43-38 42-10Q41 2 38 8Q43 22 28 28L25 48Q14 61 0 61', bare: true },
};

/** `lid` is the lift of the eyelid's inner and outer half; `brow` that of three points on it. */
export const MOODS = {
  calm: { lid: [7, 8], brow: [12, 18, 12], smile: 1 },
  kind: { lid: [8, 8], brow: [15, 19, 11], smile: 4 },
  stern: { lid: [4, 7.5], brow: [8, 15, 13], smile: -1 },
  fierce: { lid: [1.5, 8.5], brow: [5, 15, 17], smile: -3 },
  sly: { lid: [3, 5], brow: [9, 19, 14], smile: 2, smirk: -7 },
};

export const EARS = {
  round: 'M36-4Q48-12 48 2Q47 16 36 20Z',
  pointed: 'M36-4Q50-10 62-26Q60 8 36 20Z',
  long: 'M36-10Q60-22 86-20Q68 16 36 20Z',
};

export const drawEars = ({ ears, skin }) =>
  paired(pane(EARS[ears], skin, strokes('M40 12Q42 0 52-8', skin)));

function eye({ face, mood, eyes, skin, marks }) {
  const [inner, outer] = MOODS[mood].lid;
  const lid = `M8 1.5C12 ${-inner} 23 ${-outer} 29-1`;
  const opening = `${lid}C25 6.5 13 6.5 8 1.5Z`;
  const iris = [
    circle(
      18,
      -0.6,
      5.2,
      linear([darken(eyes, 0.45), eyes, lighten(eyes, 0.4)]),
      outline(LEAD, 0.6),
    ),
    circle(18, -0.6, 2.3, LEAD),
  ];
  const white = marks.includes('glowing-eyes')
    ? [
        glow(19, 0, 22, LEAD, 1, 15),
        glow(18, 0, 19, eyes, 0.8),
        path(opening, radial(['#ffffff', eyes], 0.5, 0.5, 0.6)),
      ]
    : [
        path(opening, '#fffaf0'),
        clip(opening, iris, line(lid, shade(skin, 0.6), 4, { strokeOpacity: 0.3 })),
      ];
  return [
    ellipse(
      18,
      -3,
      14,
      9,
      radial([
        [shade(skin, 0.6), 0.5],
        [shade(skin, 0.6), 0],
      ]),
    ),
    white,
    line(opening, shade(skin, 0.8), 0.8),
    line(FACES[face].delicate ? `${lid}l3.5-2.5` : lid, LEAD, FACES[face].delicate ? 2.5 : 2),
  ];
}

function brow({ face, mood, hairColour }) {
  const [inner, arch, outer] = MOODS[mood].brow;
  const weight = FACES[face].delicate ? 2.2 : 5;
  const d =
    `M7 ${-inner}Q22 ${-arch} 33 ${2 - outer}` +
    `Q23 ${-arch - weight * 1.4} 6.5 ${-inner - weight}Z`;
  return path(d, shade(hairColour, 0.3), outline(shade(hairColour, 0.85), 0.9));
}

function nose({ face, skin }) {
  const wing = FACES[face].delicate ? 5.5 : 8;
  return [
    path(`M3-4Q4 10 ${wing} 20Q3 26 -3 24Q4 20 3-4Z`, shade(skin, 0.5), { fillOpacity: 0.5 }),
    line('M-1.5 3L-2 17', lighten(skin, 0.6), 2, { strokeOpacity: 0.6 }),
    line(
      `M${-wing} 19.5q-1 3 ${wing / 2} 3q${wing / 2} 3.5 ${wing} 0q${wing / 2 + 1} 0 ${wing / 2}-3`,
      shade(skin, 0.85),
      1.5,
    ),
  ];
}

export function drawMouth({ face, mood, skin }) {
  const { smile, smirk = 0 } = MOODS[mood];
  const { delicate } = FACES[face];
  const [width, corner] = [delicate ? 11 : 12.5, -smile * 0.5];
  const lips =
    `M${-width} ${corner}Q-5 ${delicate ? -5.5 : -3} 0-2` +
    `Q5 ${delicate ? -5.5 : -3} ${width} ${corner}C6 8 -6 8 ${-width} ${corner}Z`;
  const colour = mix(shade(skin, 0.15), '#c22c48', delicate ? 0.72 : 0.22);
  return place(
    { y: 36, rotate: smirk },
    path(lips, colour),
    ellipse(-1, 3.4, 3.5, 0.9, lighten(colour, 0.5), { fillOpacity: 0.7 }),
    line(`M${-width} ${corner}Q0 ${smile * 0.8 + 0.5} ${width} ${corner}`, shade(colour, 0.9), 1.6),
  );
}

function skullFeatures({ eyes, skin }) {
  return [
    paired(
      path('M6-3Q18-8 32-14Q37 10 21 12Q8 12 6-3Z', LEAD),
      glow(19, 1, 20, eyes, 0.95),
      circle(19, 1, 3.6, lighten(eyes, 0.75)),
      strokes('M38 10Q30 20 20 22', skin),
    ),
    path(symmetric('M0 11Q7 20 6 27L0 24'), LEAD),
    line('M-22 38Q0 45 22 38M-16 33v14M-8 34v16M0 35v16M8 34v16M16 33v14', LEAD, 1.7),
    strokes('M12-54l-4 14l7 8l-5 9', skin),
  ];
}

function livingFeatures(look) {
  const blush = FACES[look.face].delicate ? 0.4 : 0.22;
  const glints = [-20, 16].map((x) => circle(x, -2.2, 1.3, '#ffffff'));
  return [paired(glow(25, 19, 19, '#e8506a', blush), eye(look), brow(look)), glints, nose(look)];
}

export function drawFace(look) {
  const { half, bare } = FACES[look.face];
  const painted = look.marks.map((mark) => MARKS[mark].painted?.(look));
  const cheek = path('M44-30Q30-10 34 12Q22 26 18 62H50Z', shade(look.skin, 0.6), {
    fillOpacity: 0.18,
  });
  return pane(
    symmetric(half),
    look.skin,
    cheek,
    painted,
    bare ? skullFeatures(look) : livingFeatures(look),
  );
}

const tooth = (d) => paired(path(d, IVORY, outline(LEAD, 1.2)));
const FRECKLES = [
  [14, 15],
  [20, 13],
  [25, 17],
  [19, 19],
  [29, 13],
  [9, 12],
];

/** A mark is `painted` on the skin or `worn` over face and beard. */
export const MARKS = {
  wrinkles: {
    painted: ({ skin }) => [
      strokes('M-20-27Q0-31 20-27M-15-33Q0-36 15-33', skin),
      paired(strokes('M12 9Q20 13 28 7M32 1l4 2M11 22Q19 28 19 39', skin)),
    ],
  },
  freckles: {
    painted: ({ skin }) => paired(FRECKLES.map(([x, y]) => circle(x, y, 1, shade(skin, 0.5)))),
  },
  scar: { painted: () => line('M-27-26L-17 24M-24 12l8-2M-22 19l7-2', '#a8404c', 1.8) },
  warpaint: {
    painted: ({ cloth }) =>
      paired(
        path('M11 9L44 3v7L15 14ZM17 18L44 14v6L22 23Z', cloth),
        path('M0-40L6-28L0-14Z', cloth),
      ),
  },
  'glowing-eyes': {},
  fangs: { worn: () => tooth('M4.5 36.5L7.5 45L10 36Z') },
  tusks: { worn: () => tooth('M9 41Q10 30 17 22Q19 34 16 41Z') },
  earrings: {
    worn: ({ eyes }) =>
      paired(circle(43, 25, 6, 'none', outline(GOLD, 2.2)), gem(43, 33, 2.4, eyes)),
  },
  eyepatch: {
    worn: () => [
      line('M-38-26L40 4', LEAD, 2.6),
      pane('M6-8L31-4Q32 12 19 12Q5 10 6-8Z', '#3a2c4a'),
    ],
  },
  spectacles: {
    worn: () =>
      paired(
        circle(18, 1, 13, '#d8ffff', { fillOpacity: 0.2, ...outline('#b87a20', 2) }),
        line('M0-2Q3-2 5 0M31-1l8-3', '#b87a20', 2),
      ),
  },
  mask: {
    worn: ({ trim }) =>
      pane(
        symmetric('M0 9Q16 16 42 12Q40 46 0 76'),
        trim,
        strokes('M-32 26Q0 38 32 26M-22 44Q0 55 22 44', trim),
      ),
  },
};
