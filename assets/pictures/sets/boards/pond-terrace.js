// A round stone terrace in a moonlit lily pond.

import { CREAM, mix } from '../../toolkit/colour.js';
import { shadow } from '../../toolkit/filters.js';
import { leaf, trim } from '../../toolkit/gilt.js';
import { glow, motes } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { polar, polygon } from '../../toolkit/shapes.js';
import {
  circle,
  clip,
  ellipse,
  group,
  line,
  outline,
  path,
  place,
  times,
} from '../../toolkit/svg.js';
import { cracks, glassRing, ringCourse, shadeOf, stone, weathered } from './paving.js';
import { boulder, fernBank, grassTuft, leafScatter } from './plants.js';
import { lampPost } from './props.js';
import {
  anywhere,
  board,
  EVERYWHERE,
  ground,
  inQuarters,
  lightShafts,
  midline,
  onOval,
  ovalShape,
} from './stage.js';

const SLATE = ['#333f6a', '#2e3862', '#363c68', '#2b4466'];
const KERB = ['#46527e', '#3d4a74', '#4a4a7a'];
const RIPPLE = '#8fe6f0';

function water(random) {
  const wavelet = () =>
    line(
      `M${anywhere(random)}q${random.between(10, 30)} -4 ${random.between(40, 70)} 0`,
      RIPPLE,
      random.between(0.6, 1.6),
      {
        strokeOpacity: random.between(0.1, 0.35),
      },
    );
  const ring = (radius, index) =>
    line(ovalShape(radius), RIPPLE, 2 - index * 0.4, {
      strokeOpacity: 0.4 - index * 0.08,
      strokeDasharray: '120 16 40 22 200 30',
    });
  return [
    ground(radial(['#1d6a80', '#154a6e', '#0c1c44'], 0.5, 0.5, 0.7)),
    times(220, wavelet),
    [442, 458, 480, 512].map(ring),
  ];
}

function terrace(random) {
  const courses = [
    [70, 130, 12],
    [130, 196, 18],
    [196, 262, 26],
    [300, 364, 34],
    [364, 422, 40, KERB],
  ];
  const paving = courses.map(([inner, outer, count, colours = SLATE]) =>
    ringCourse(inner, outer, count, outer).map((corners) =>
      stone(polygon(corners), shadeOf(random, colours, 0.3)),
    ),
  );
  const glass = {
    warm: ['#b8283c', '#e0682a', '#7a2a6a'],
    cool: ['#1f8fa8', '#2c55b8', '#3fb59a'],
  };
  const petal = (index) => {
    const at = (radius, turn) => onOval(radius, index * 30 + turn);
    return `M${at(70, 0)}Q${at(190, -21)} ${at(258, 0)}Q${at(190, 21)} ${at(70, 0)}`;
  };
  return [
    place({ y: 16 }, path(ovalShape(424), '#0d1028', { filter: shadow(14, 10, 0.9) })),
    path(ovalShape(424), '#12142e'),
    weathered(0.4, stone(ovalShape(68), SLATE[1]), paving, glassRing(random, [262, 300], glass)),
    cracks(
      random,
      times(26, () => onOval(random.between(305, 380), random.between(0, 360))),
    ),
    line(times(12, petal).join('') + ovalShape(70), '#e6b34f', 2, { opacity: 0.3 }),
    group({ opacity: 0.75 }, trim(ovalShape(262) + ovalShape(300), 3)),
    clip(
      ovalShape(422),
      glow(0, -250, 620, '#e0483c', 0.22, 260),
      glow(0, 240, 640, '#3fc6d9', 0.22, 270),
    ),
    times(18, () =>
      leafScatter(random, onOval(random.between(388, 424), random.between(0, 360)), [
        '#1f5a4c',
        '#3a7a52',
        '#5a9a5a',
      ]),
    ),
  ];
}

function lily(random, [x, y, radius, inBloom]) {
  const pad = `M0 0L${polar(0, 0, radius, 11)}A${radius} ${radius} 0 1 1 ${polar(0, 0, radius, -11)}Z`;
  const veins = times(8, (index) => `M0 0L${polar(0, 0, radius * 0.85, 40 + index * 40)}`);
  const petal = (angle, index) =>
    leaf(x, y, radius * 0.85, angle, mix('#d8589a', '#ffe6f0', index / 7));
  return [
    ellipse(x, y + 4, radius, radius * 0.72, '#081028', { fillOpacity: 0.5 }),
    group(
      { transform: `translate(${x} ${y}) scale(1 .72) rotate(${random.between(0, 360)})` },
      path(pad, linear(['#4aa078', '#1a5a56']), outline('#8fd8a0', 1)),
      line(veins.join(''), '#12464a', 1),
    ),
    inBloom && [
      glow(x, y - 6, 56, '#ffb0d0', 0.5),
      [-170, -10, -145, -35, -118, -62, -90].map(petal),
    ],
  ];
}

function carp([x, y, rotate]) {
  const body = 'M42 0C36-16 4-16-16-4Q-30 4-40 16Q-26 10-12 9C10 15 38 14 42 0Z';
  const fins = [
    [20, -10, 20, -130],
    [20, 10, 20, 130],
    [-37, 14, 24, 170],
    [-37, 14, 24, 105],
  ];
  return place(
    { x, y, rotate },
    group(
      { opacity: 0.78, filter: shadow(4, 8, 0.6) },
      fins.map((fin) => leaf(...fin, '#f0c8b0')),
      path(body, CREAM),
      clip(
        body,
        [
          [30, -3, 10],
          [4, 3, 12],
          [-22, 3, 7],
        ].map((patch) => circle(...patch, '#f0682a')),
      ),
    ),
  );
}

const LILIES = [
  [-575, -275, 31, true],
  [-630, -228, 20],
  [-528, -325, 22],
  [590, -250, 32, true],
  [655, -185, 22],
  [545, -305, 18],
  [-580, 268, 31, true],
  [-635, 220, 22],
  [-520, 322, 20],
  [660, 190, 26],
  [590, 250, 27, true],
  [705, 145, 17],
  [-850, -90, 36, true],
  [-905, -40, 24],
  [-800, -140, 20],
  [-820, 150, 28],
  [865, 70, 36, true],
  [815, 125, 22],
  [880, -130, 26],
];

function banks(random) {
  const alongEdge = [
    [500, 480, 105],
    [610, 475, 110],
    [720, 460, 125],
    [820, 420, 135],
    [880, 345, 150],
    [980, 290, 145],
    [1070, 200, 165],
    [1090, 70, 180],
    [940, 460, 130],
    [1060, 400, 140],
  ];
  const clumps = alongEdge.flatMap(([x, y, angle]) => [
    [x, -y, angle],
    [-x, -y, 180 - angle],
    [x, y, -angle],
    [-x, y, angle - 180],
  ]);
  return [
    inQuarters(1040, 450).map(([x, y]) => ellipse(x, y, 270, 180, '#081628')),
    [
      [-935, 105, 34],
      [-895, 135, 19],
      [950, -60, 36],
      [915, -25, 18],
    ].map((rock) => [grassTuft(random, rock, '#2f7a68', 80), boulder(random, rock, '#46527e')]),
    fernBank(random, clumps, [
      ['#1c5a5c', '#7fd8b0', 180],
      ['#123a48', '#4aa898', 130],
      ['#0a1a2e', '#2a7080', 85],
    ]),
  ];
}

export const pictures = [
  board(0, (random) => [
    water(random),
    [
      [-730, -30, -70],
      [-760, 70, -120],
      [745, -90, 110],
      [790, -10, 60],
    ].map(carp),
    terrace(random),
    midline('#ffd98a'),
    LILIES.map((pad) => lily(random, pad)),
    banks(random),
    inQuarters(455, 222).map(([x, y]) => lampPost([x, y + 28], '#5a4a68')),
    motes(random, 70, EVERYWHERE, '#ffd070'),
    lightShafts(
      [
        [-730, 70],
        [-590, 36],
        [-480, 90],
        [-300, 40],
      ],
      '#bfeaff',
      0.15,
    ),
  ]),
];
