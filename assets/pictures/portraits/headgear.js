// Hats and helmets: `back` is drawn behind the head and `front` over it. One that `covers` the
// 'crown' hides the top of the hair; one that covers 'all' hides hair and ears alike.

import { CREAM, darken, GOLD, LEAD, lighten } from '../toolkit/colour.js';
import { gem, leaf } from '../toolkit/gilt.js';
import { glow, spark } from '../toolkit/light.js';
import { polar } from '../toolkit/shapes.js';
import { circle, ellipse, group, line, outline, path, place, times } from '../toolkit/svg.js';
import { IVORY, LEATHER, paired, pane, shade, STEEL, strokes, symmetric } from './pieces.js';

const rivets = (points) => paired(points.map(([x, y]) => circle(x, y, 1.6, LEAD)));
const headband = (colour) => pane(symmetric('M0-39Q24-39 43-30L44-18Q24-27 0-27'), colour);

function helmet({ trim }) {
  return [
    paired(pane('M45-24L47 18Q44 32 33 38L32 12Q38 2 33-24Z', STEEL)),
    pane(
      symmetric('M0-76Q42-64 46-22H0'),
      STEEL,
      path('M0-78Q44-64 48-20H0Z', '#3a3468', { fillOpacity: 0.25 }),
    ),
    pane(symmetric('M0-80L5-72V-30H0'), trim),
    pane(symmetric('M0-33Q26-34 47-28V-16Q24-22 6-19L4 10L0 14'), trim),
    rivets([
      [14, -26.5],
      [27, -26],
      [40, -23.5],
    ]),
  ];
}

const wing = () =>
  [
    [-10, 0.7],
    [-36, 0.9],
    [-62, 1.05],
  ].map(([rotate, scale]) =>
    place(
      { x: 40, y: -30, rotate, scale },
      pane(
        'M0 0Q22 14 44 2Q54-4 58-14Q26-14 0-6Z',
        '#fbf6ee',
        strokes('M6-1Q30 2 50-8', '#d8d8f0'),
      ),
    ),
  );

function pointedHat({ cloth, trim }, cone, brim) {
  return [
    pane(brim, shade(cloth, 0.15)),
    pane(
      cone,
      cloth,
      strokes('M18-44Q14-62 8-76', cloth),
      path('M-50-50Q0-36 50-50V-20H-50Z', trim, outline(LEAD, 2)),
    ),
  ];
}

function hood({ cloth, trim }) {
  const opening = 'M0-44Q26-34 37-6Q44 34 0 78';
  const shell = symmetric('M0-86Q44-70 58-22Q72 30 54 62Q34 84 0 92');
  const flap = 'M0-86Q44-70 58-22Q72 30 54 62Q34 84 0 92V78Q44 34 37-6Q26-34 0-44Z';
  return [
    path(symmetric('M0-44Q26-34 37-12Q20-24 0-24'), LEAD, { fillOpacity: 0.35 }),
    paired(
      pane(
        flap,
        cloth,
        strokes('M14-68Q46-44 52 2M56 24Q52 56 26 76', cloth),
        line(opening, LEAD, 13),
        line(opening, trim, 10),
      ),
    ),
    line(shell, LEAD, 3.4),
  ];
}

function ninjaHood({ cloth, trim }) {
  return [
    pane('M44-28Q68-34 82-14Q66-20 58-18Q74-4 70 18Q60-6 44-16Z', trim),
    pane(
      symmetric('M0-66C34-66 48-44 46-10L44 10H36Q38-8 32-17Q14-19 0-14'),
      cloth,
      strokes('M-36-46Q0-62 30-52', cloth),
    ),
    pane(
      symmetric('M0 8Q14 14 34 11L45 0Q48 40 24 58Q12 68 0 68'),
      cloth,
      strokes('M-40 22Q-4 22 38 34M-32 42Q0 38 26 52', cloth),
    ),
    headband(trim),
    pane('M-13-40h26v14h-26z', STEEL, spark(0, -33, 5, LEAD)),
  ];
}

function greatHelm({ trim, eyes }) {
  return [
    pane(
      symmetric('M0-70Q36-68 46-38L48 40Q28 64 0 72'),
      STEEL,
      path('M0-80H60V80H0Z', '#3a3468', { fillOpacity: 0.25 }),
    ),
    pane(symmetric('M0-72L6-68V-16L47-18V10L7 13L6 68L0 73'), trim),
    paired(
      path('M5-6L40-10V1L5 5Z', LEAD),
      glow(20, -2, 17, eyes, 0.9),
      ellipse(20, -2, 6, 2, lighten(eyes, 0.7)),
    ),
    rivets([
      [18, 28],
      [27, 26],
      [36, 24],
      [18, 39],
      [27, 37],
      [18, 50],
    ]),
  ];
}

export const HEADGEAR = {
  none: {},
  circlet: {
    front: ({ trim, eyes }) => [
      pane(symmetric('M0-39L8-32Q26-32 42-28L43-22Q22-27 7-25L0-19'), trim),
      gem(0, -29, 4.5, eyes),
    ],
  },
  crown: {
    front: ({ cloth }) => [
      pane(
        symmetric('M0-92L12-60L27-82L33-56L52-72L43-28Q22-35 0-35'),
        GOLD,
        strokes('M-44-42Q0-54 44-42', GOLD),
      ),
      paired(
        circle(27, -83, 3.6, IVORY, outline(LEAD, 1.6)),
        circle(52, -73, 3.6, IVORY, outline(LEAD, 1.6)),
        gem(25, -47, 3.4, '#3fc6d9'),
      ),
      gem(0, -52, 6, cloth),
    ],
  },
  laurel: {
    front: () =>
      paired(
        times(6, (index) => {
          const [x, y] = polar(0, -8, 43, -12 - index * 13);
          return group(
            outline(LEAD, 0.07),
            [-30, 25].map((turn) =>
              leaf(x, y * 0.85, 19, -100 - index * 14 + turn, '#6cb844', 0.3),
            ),
          );
        }),
      ),
  },
  bandana: {
    front: ({ trim }) => [
      pane('M42-28Q64-30 74-10Q62-16 55-15Q68 0 62 20Q56-4 42-18Z', trim),
      headband(trim),
    ],
  },
  hood: {
    covers: 'all',
    back: ({ cloth }) => path(symmetric('M0-80Q56-50 56 20Q50 70 0 84'), darken(cloth, 0.75)),
    front: hood,
  },
  'ninja-hood': { covers: 'all', front: ninjaHood },
  helmet: { covers: 'crown', front: helmet },
  'horned-helmet': {
    covers: 'crown',
    front: (look) => [
      paired(
        pane(
          'M36-32Q76-34 76-68Q75-86 62-98Q66-62 28-56Z',
          IVORY,
          strokes('M50-35Q50-50 42-60M64-42Q62-56 54-68', IVORY),
        ),
      ),
      helmet(look),
    ],
  },
  'winged-helmet': { covers: 'crown', front: (look) => [paired(wing()), helmet(look)] },
  'great-helm': {
    covers: 'all',
    back: ({ cloth }) =>
      pane(
        'M-6-64Q-22-98 12-102Q58-102 68-46Q52-70 34-66Z',
        cloth,
        strokes('M0-72Q6-96 44-84M10-70Q26-86 54-66', cloth),
      ),
    front: greatHelm,
  },
  'wizard-hat': {
    covers: 'crown',
    front: (look) => [
      pointedHat(
        look,
        'M-40-36Q-26-64-14-90Q0-112 44-98Q24-94 22-84Q28-60 40-36Q0-24-40-36Z',
        symmetric('M0-50Q50-50 78-18Q40-24 0-21'),
      ),
      spark(-4, -66, 10, '#ffe08a'),
      spark(10, -82, 5, '#ffe08a'),
    ],
  },
  'witch-hat': {
    covers: 'crown',
    front: (look) =>
      place(
        { rotate: -7 },
        pointedHat(
          look,
          'M-36-36L-20-72L-22-84L-54-84L-10-106L14-82L36-36Q0-24-36-36Z',
          'M-92-30Q-50-34-30-48H30Q56-44 92-16Q40-26 0-22Q-50-16-92-30Z',
        ),
        pane('M-7-45h14v16h-14z', GOLD, path('M-2-40h4v6h-4z', LEAD)),
      ),
  },
  turban: {
    covers: 'crown',
    front: ({ cloth, trim, eyes }) => [
      pane(symmetric('M0-86Q36-84 44-56H0'), shade(cloth, 0.2)),
      paired(
        pane(
          'M-8-30Q10-66 40-72Q64-50 44-10Q30-26-8-30Z',
          cloth,
          strokes('M6-34Q22-56 48-60M18-30Q34-44 52-44', cloth),
        ),
      ),
      pane('M0-42Q-14-72 6-102Q14-70 0-42Z', trim),
      gem(0, -38, 7, eyes),
    ],
  },
  mitre: {
    covers: 'crown',
    front: ({ cloth, trim }) => [
      pane(symmetric('M0-104Q50-76 41-26H0'), cloth),
      pane(symmetric('M0-104L6-99V-74H20V-63H6V-30H0'), trim),
      headband(trim),
      gem(0, -68, 4, '#dc2c3c'),
    ],
  },
  tricorn: {
    covers: 'crown',
    front: ({ cloth, trim }) => {
      const edge = 'M0-60Q22-76 42-60Q56-44 78-44';
      return [
        pane(symmetric('M0-82Q34-82 40-44H0'), shade(cloth, 0.5)),
        pane(
          symmetric(`${edge}Q66-18 40-22Q16-30 0-18`),
          shade(cloth, 0.3),
          paired(line(edge, trim, 9)),
        ),
        gem(0, -40, 5, CREAM),
      ];
    },
  },
  'straw-hat': {
    covers: 'crown',
    front: () =>
      pane(
        symmetric('M0-80Q40-48 92-24Q48-14 0-20'),
        '#dcb064',
        paired(strokes('M0-80L14-18M0-80L38-16M0-80L64-18M0-48Q24-46 44-50', '#dcb064')),
      ),
  },
  'feathered-cap': {
    covers: 'crown',
    front: ({ cloth, trim }) => [
      pane('M22-44Q34-92 80-96Q72-56 22-44Z', trim, strokes('M24-46Q48-74 74-91', trim)),
      pane('M-46-26Q-50-62-8-76Q34-76 46-26Z', cloth, strokes('M-8-74Q0-60-4-46', cloth)),
      pane('M-54-18Q-30-46 48-50L48-18Q10-36-54-18Z', LEATHER),
    ],
  },
  horns: {
    front: ({ trim }) =>
      paired(
        pane(
          'M16-42Q22-70 46-72Q58-76 54-98Q78-70 56-54Q40-50 34-32Z',
          trim,
          strokes('M24-58L38-46M36-70L46-52M54-76L62-62', trim),
        ),
      ),
  },
  antlers: {
    back: () => {
      const tines =
        'M24-48Q40-66 66-70Q78-78 78-94M40-62Q34-78 40-94M56-69Q54-82 60-96M62-69Q76-62 86-68';
      return paired(line(tines, LEAD, 10), line(tines, '#e6cc9c', 5));
    },
  },
};
