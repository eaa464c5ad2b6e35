// Vines, dividers and the small marks of the menus.

import { CREAM, LEAD } from '../../toolkit/colour.js';
import { bevel, shadow } from '../../toolkit/filters.js';
import { gem, trim, vine } from '../../toolkit/gilt.js';
import { icon } from '../../toolkit/icons.js';
import { spark } from '../../toolkit/light.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { circleShape, roundedShape, starShape } from '../../toolkit/shapes.js';
import { circle, group, line, mirrored, outline, path, place } from '../../toolkit/svg.js';
import { cornerVines, leaded, MAIN, raised, sprite, TURQUOISE } from './materials.js';

const lifted = (...children) => group({ filter: shadow(2, 2.5) }, children);
const sprig = (placement) => group({ filter: bevel(0.8) }, vine(placement));

const vineDivider = () => [
  mirrored(0, sprig({ x: 16, y: 14, scale: 1.3 })),
  gem(0, 14, 11, TURQUOISE),
];

const ruleDivider = () => [
  mirrored(0, path('M24-1.8L296-.4V.4L24 1.8Z', '#c08a38'), circle(24, 0, 3, '#c08a38')),
  path(starShape(0, 0, 2, 12, 12), MAIN, outline('#e6b34f', 2.5)),
];

const tick = () =>
  lifted(
    leaded(
      'M-30 2L-19-9L-8 6Q6-17 24-30L31-22Q8-3-6 28Z',
      linear(['#d8ffb0', '#4fc85a', '#1f7f45'], 0.4, 1),
    ),
  );

function lock() {
  const body = roundedShape(-24, -6, 48, 38, 7);
  return lifted(
    trim('M-14-4V-16A14 15 0 0 1 14-16V-4', 7, 'steel'),
    path(body, radial(['#ffe08a', '#d59a38', '#8a5416'], 0.35, 0.25, 0.9)),
    trim(body, 2.6),
    path('M-2.5 12A5.5 5.5 0 1 1 2.5 12L4.5 24H-4.5Z', LEAD),
  );
}

function coin() {
  const rim = circleShape(0, -1, 25);
  return [
    raised(rim, radial(['#ffe08a', '#e0a23a', '#9a5c18'], 0.4, 0.3, 0.8), 2),
    trim(rim, 4.5),
    group({ filter: bevel(0.7) }, icon('crown', { y: -2, size: 32 }, '#ffe9a0')),
    spark(-16, -18, 9),
  ];
}

/** A gloved hand whose forefinger points up. */
function pointingHand() {
  const glove =
    'M-20-52A9 9 0 0 1-2-52V-20A8 8 0 0 1 13-15A7.5 7.5 0 0 1 27-9A7 7 0 0 1 40-3V14Q40 30 30 40H-12' +
    'Q-26 28-39 4A8 8 0 0 1-26-5L-20 4Z';
  return lifted(
    leaded(glove, linear([CREAM, '#f6e6c0', '#c8a890'], 1, 0.7), 3.2),
    line('M-2-20V0M13-15V2M27-9V4M-20 4V12', '#6a4a50', 2.4),
    leaded('M-15 40H33L36 57H-18Z', linear([MAIN, '#6a1430']), 3),
    line('M-14 42H32', '#f0c05a', 4),
  );
}

function pointerArrow() {
  const arrow = 'M0 52L-38 4L-15 9L-19-50L0-40L19-50L15 9L38 4Z';
  return [
    raised(arrow, linear(['#ff8a2a', '#ffc23a', '#fff6c8']), 3),
    path('M0 52V-40L19-50L15 9L38 4Z', '#a8401a', { opacity: 0.28 }),
    trim(arrow, 3.5),
  ];
}

const star = () => group({ filter: bevel(1) }, leaded(starShape(0, 2, 5, 28, 13), metal(), 2));

const FINE = { density: 3 };

export const pictures = [
  sprite('ui/vine-right', [84, 44], () => sprig({ x: -78, y: 22, scale: 1.55 }), FINE),
  sprite('ui/vine-left', [84, 44], () => sprig({ x: 78, y: 22, scale: 1.55, flip: true }), FINE),
  sprite('ui/vine-corner', [72, 72], () => place({ x: -52, y: -52 }, cornerVines(1.05)), FINE),
  sprite('ui/vine-divider', [156, 44], vineDivider, FINE),
  sprite('ui/divider', [300, 16], ruleDivider),
  sprite('ui/tick', [40, 40], tick, FINE),
  sprite('ui/lock', [40, 40], lock, FINE),
  sprite('ui/coin', [32, 32], coin, { density: 4 }),
  sprite('ui/star', [36, 36], star, FINE),
  sprite('ui/pointing-hand', [52, 68], pointingHand, FINE),
  sprite('ui/pointer-arrow', [48, 64], pointerArrow, FINE),
];
