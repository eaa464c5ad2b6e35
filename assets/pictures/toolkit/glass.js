// Draws a silhouette as leaded glass.

import { darken, LEAD, lighten } from './colour.js';
import { blur, edgeStep, filter } from './filters.js';
import { iconShape, inIconBox } from './icons.js';
import { linear, radial } from './paint.js';
import { splitIntoPanes } from './panes.js';
import { polygon } from './shapes.js';
import { group, outline, path, place } from './svg.js';

const EDGE_LIGHT = '#ffe9b0';

function glowingPane(d, colour) {
  return [
    path(d, colour, { ...outline(colour, 12), opacity: 0.75, filter: blur(16, 90) }),
    path(d, radial([lighten(colour, 0.85), colour], 0.5, 0.6, 0.6), outline(colour, 3)),
  ];
}

/**
 * The icon `subject` in glass, centred on (x, y) and `size` across. `glass` lists its colours,
 * the main one first; `panes` maps pane numbers to other colours; `glow` lists panes that shine.
 */
export function glassSubject(subject, { glass, panes = {}, glow = [], lead = 26, ...placement }) {
  const all = splitIntoPanes(iconShape(subject));
  const colourOf = (index) => panes[index] ?? glass[index % glass.length];
  const silhouette = all
    .filter((pane) => !pane.isHole)
    .map((pane) => polygon(pane.ring))
    .join('');
  const relief = filter(
    3,
    edgeStep({ dx: -14, dy: -17, softness: 8, colour: '#3a1450', opacity: 0.42 }),
    edgeStep({ dx: 5, dy: 6, softness: 1, colour: EDGE_LIGHT, opacity: 0.85, onto: 'edged' }),
  );
  const glazed = all.map((pane, index) => {
    if (pane.isHole && !panes[index]) return '';
    const colour = colourOf(index);
    const paint = linear([lighten(colour, 0.3), colour, darken(colour, 0.14)], 0.5, 1);
    const d = [pane, ...pane.holes].map(({ ring }) => polygon(ring)).join('');
    return path(d, paint, !pane.isHole && outline(paint, 7));
  });
  return inIconBox(
    placement,
    place({ x: -5, y: -5 }, path(silhouette, EDGE_LIGHT, outline(EDGE_LIGHT, lead))),
    path(silhouette, LEAD, outline(LEAD, lead)),
    group({ filter: relief }, glazed),
    glow.map((index) => glowingPane(polygon(all[index].ring), colourOf(index))),
  );
}
