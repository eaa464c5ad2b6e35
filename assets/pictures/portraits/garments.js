// What is worn on the shoulders: `back` rises behind the head, and `front` lies over the neck.

import { GOLD, LEAD } from '../toolkit/colour.js';
import { gem } from '../toolkit/gilt.js';
import { circle, line, place, times } from '../toolkit/svg.js';
import { IVORY, LEATHER, paired, pane, shade, STEEL, strokes, symmetric } from './pieces.js';

const FOLDS = 'M94 108Q92 130 98 170M48 96Q42 130 46 170';
const SLEEVE = 'M74 76Q60 120 70 180H130V76Z';
const JEWEL = '#3fc6d9';

/** Shoulders, with a neckline that plunges to `neckline`. */
const body = (colour, neckline = 92) =>
  pane(
    symmetric(`M0 ${neckline}Q16 ${neckline - 8} 22 62Q40 76 72 82C100 88 108 120 114 175H0`),
    colour,
    paired(pane(SLEEVE, shade(colour, 0.28)), strokes(FOLDS, colour)),
  );

const studs = (points) => points.map(([x, y]) => circle(x, y, 1.7, LEAD));

const lapels = (colour) =>
  paired(
    pane('M21 60Q20 86 0 102V122Q34 98 36 68Z', colour),
    studs([
      [28, 73],
      [24, 86],
      [17, 97],
    ]),
  );

function pauldron(colour, trim) {
  const lame = (y, scale, fill) =>
    place(
      { x: 76 + y * 0.3, y: 92 + y, scale },
      pane('M-30-6Q-14-26 12-16Q34-6 36 22Q6 2-26 10Z', fill),
    );
  return [
    lame(34, 0.9, colour),
    lame(17, 0.96, colour),
    lame(0, 1.05, trim),
    studs([
      [62, 88],
      [80, 86],
      [97, 94],
    ]),
  ];
}

export const GARMENTS = {
  tunic: {
    front: ({ cloth, trim }) => [
      body(cloth),
      pane(symmetric('M0 88Q16 84 21 62L32 68Q28 94 6 100V150H0'), trim),
      line('M-6 108l12 8M6 108l-12 8M-6 122l12 8M6 122l-12 8', LEAD, 1.5),
    ],
  },
  robe: { front: ({ cloth, trim }) => [body(cloth, 102), lapels(trim), gem(0, 110, 7, JEWEL)] },
  vestment: {
    front: ({ cloth, trim }) => [
      body(cloth, 80),
      paired(
        pane(
          'M28 68L50 77Q44 120 48 175H22Q20 110 28 68Z',
          trim,
          line('M35 96v22M28 104h14', IVORY, 3),
        ),
      ),
      pane(symmetric('M0 76Q14 74 21 60L27 68Q20 86 0 88'), GOLD),
      gem(0, 102, 6, JEWEL),
    ],
  },
  plate: {
    front: ({ cloth, trim }) => [
      body(cloth, 80),
      pane(symmetric('M0 90L40 80Q58 110 48 175H0'), STEEL, strokes('M0 100V175', STEEL)),
      pane(
        symmetric('M0 72Q16 70 23 58L38 76Q26 96 0 102'),
        STEEL,
        paired(line('M38 76Q26 96 0 102', trim, 9)),
      ),
      paired(pauldron(STEEL, trim)),
      gem(0, 112, 7, cloth),
    ],
  },
  leather: {
    front: ({ cloth, trim }) => [
      body(cloth),
      paired(
        pane('M21 58L40 64L44 84L18 104L6 94Q20 82 21 58Z', shade(cloth, 0.3)),
        pauldron(LEATHER, LEATHER),
      ),
      pane('M-54 78L-40 74L50 170H28Z', LEATHER),
      place(
        { x: -14, y: 110, rotate: 46 },
        pane('M-8-10h16v20h-16z', trim, line('M0-5v10', LEAD, 4)),
      ),
    ],
  },
  fur: {
    front: ({ cloth, trim }) => [
      body(cloth),
      paired(
        pane(
          'M22 62L40 56L44 64L64 62L66 70L88 72L86 80L106 92L98 96L110 118L92 112L90 128L74 114' +
            'L64 128L54 112L40 122L36 106L22 108Q30 84 22 62Z',
          '#cdbba4',
          strokes('M40 74l6 22M58 78l8 24M76 84l10 18', '#cdbba4'),
        ),
      ),
      line('M-26 100Q0 120 26 100', LEAD, 6),
      line('M-26 100Q0 120 26 100', trim, 3),
      paired(gem(27, 99, 5, JEWEL)),
    ],
  },
  collar: {
    back: ({ cloth, trim }) =>
      paired(
        pane(
          'M0 90L60 86Q62 44 86 0Q44 14 0 50Z',
          shade(cloth, 0.3),
          line('M60 86Q62 44 86 0Q44 14 0 50', trim, 9),
          strokes('M30 70L72 18', cloth),
        ),
      ),
    front: ({ cloth, trim, eyes }) => [body(cloth, 102), lapels(trim), gem(0, 110, 7, eyes)],
  },
  cloak: {
    front: ({ cloth, trim }) => [
      body(shade(cloth, 0.55), 84),
      paired(
        pane(
          'M22 58Q44 72 76 80C104 88 110 124 116 175H40Q26 124 4 98Q22 82 22 58Z',
          cloth,
          strokes('M20 98Q56 112 66 170M28 86Q76 98 92 160', cloth),
        ),
      ),
      pane('M0 86L14 100L0 114L-14 100Z', trim),
      gem(0, 100, 4.5, JEWEL),
    ],
  },
  wrap: {
    front: ({ cloth, trim }) => [
      body(cloth, 100),
      pane('M-21 60Q-16 88 14 112L2 122Q-30 96-35 68Z', trim),
      pane('M21 60Q14 96-48 150L-38 166Q26 114 35 68Z', trim),
    ],
  },
  beads: {
    front: ({ cloth, trim }) => [
      body(cloth, 96),
      paired(
        times(6, (index, along) => {
          const [x, y] = [38 * Math.cos(along * 1.42), 70 + 42 * Math.sin(along * 1.42)];
          return place(
            { x, y },
            pane('M-6 0a6 6 0 1 1 12 0a6 6 0 1 1-12 0Z', index % 2 ? IVORY : trim),
          );
        }),
      ),
    ],
  },
};
