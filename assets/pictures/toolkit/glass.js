// Draws a silhouette as leaded glass.

import { along, darken, LEAD, lighten } from './colour.js';
import { blur, edgeStep, filter, mottle } from './filters.js';
import { enclosedGaps } from './gaps.js';
import { completeGlazes, glazeOf } from './glazes.js';
import { planGlazing } from './glazing.js';
import { iconShape, inIconBox } from './icons.js';
import { glow } from './light.js';
import { linear, radial } from './paint.js';
import { splitIntoPanes } from './panes.js';
import { Random } from './random.js';
import { polygon, polyline } from './shapes.js';
import { clip, group, line, outline, path, place } from './svg.js';

const EDGE_LIGHT = '#ffe9b0';
/** Openings larger than this are glazed so thinly that the sky shows through. */
const LARGEST_OPAQUE_GAP = 9000;
/** Openings smaller than this are stopped with lead. */
const PINHOLE = 900;

const RELIEF = filter(
  3,
  edgeStep({ dx: -9, dy: -11, softness: 6, colour: '#4a1460', opacity: 0.34 }),
  edgeStep({ dx: 4.5, dy: 5.5, softness: 1, colour: '#fff6d8', opacity: 0.8, onto: 'edged' }),
);

export const panesOf = (subject) => splitIntoPanes(iconShape(subject));

const shapeOf = (pane) => [pane, ...pane.holes].map(({ ring }) => polygon(ring)).join('');

/** Glass is lighter towards the top left of the subject, and no two pieces are quite alike. */
function piecePaint(random, { glaze, box }) {
  const [x, y] = box.centre;
  const tone = 0.1 + (0.16 * x + 0.5 * y) / 512 + random.spread(0.16);
  return linear(
    [-0.28, 0, 0.26].map((shift) => along(glaze.ramp, tone + shift)),
    0.55,
    1,
  );
}

function glazedPane(random, { pane, glaze, pieces, leads }) {
  const d = shapeOf(pane);
  const body = piecePaint(random, { glaze, box: pane.box });
  if (pieces.length === 1) return path(d, body, outline(body, 6));
  const painted = pieces.map((piece) => ({
    d: polygon(piece.ring),
    paint: piecePaint(random, piece),
  }));
  const lines = leads.map(polyline).join('');
  return [
    line(d, body, 6),
    clip(
      d,
      painted.map((piece) => path(piece.d, piece.paint)),
      place({ x: 2.5, y: 3 }, line(lines, EDGE_LIGHT, 3, { strokeOpacity: 0.4 })),
      line(lines, darken(glaze.ramp[2], 0.7), 4.5, { strokeOpacity: 0.8 }),
    ),
  ];
}

function backing(d, area, { ramp }) {
  const paint = linear([along(ramp, 0.45), darken(ramp[2], 0.25)], 0.4, 1);
  return path(d, paint, { fillOpacity: area > LARGEST_OPAQUE_GAP ? 0.4 : 1 });
}

function filledHole(random, { pane, glaze, pieces, leads }, lead) {
  const d = polygon(pane.ring);
  const backlit = { ramp: [0, 0.4, 0.75].map((tone) => along(glaze.ramp, tone)) };
  return clip(
    d,
    pieces.map(({ ring, box }) => path(polygon(ring), piecePaint(random, { glaze: backlit, box }))),
    leads.length > 0 && line(leads.map(polyline).join(''), LEAD, 4, { strokeOpacity: 0.6 }),
    line(d, LEAD, lead * 0.8),
  );
}

function glowingPane({ pane, shine }) {
  const { centre, width, height } = pane.box;
  const heart = radial([lighten(shine, 0.85), shine], 0.5, 0.6, 0.6);
  return [
    glow(...centre, Math.max(width, height) * 0.6 + 24, shine, 0.7),
    path(shapeOf(pane), heart, pane.isHole ? outline(LEAD, 5) : outline(shine, 3)),
  ];
}

/**
 * The icon `subject` in glass, centred on (x, y) and `size` across. `glass` lists its glazes or
 * colours, the main one first; `panes` maps pane numbers to others; `glow` lists the panes that
 * shine; `halo` is a colour to surround it with. `rotate` and `flip` are as for `place`.
 */
export function glassSubject(subject, { glass, panes, glow: lit, halo, lead = 25, ...placement }) {
  const random = new Random(subject);
  const plan = planGlazing(panesOf(subject), { glass, panes, glow: lit });
  const solid = plan.filter(({ pane }) => !pane.isHole);
  const holes = plan.filter(({ pane, glaze }) => pane.isHole && glaze);
  const outerRings = solid.filter(({ pane }) => !pane.parent).map(({ pane }) => pane.ring);
  const silhouette = outerRings.map(polygon).join('');
  const pinholes = enclosedGaps(outerRings, lead / 2 - 3).filter(({ area }) => area < PINHOLE);
  const second = glazeOf(completeGlazes(glass)[1]);
  const leading = (entries) =>
    entries.map(({ pane }) => path(polygon(pane.ring), LEAD, outline(LEAD, lead * 0.8)));
  return inIconBox(
    placement,
    halo && path(silhouette, halo, { ...outline(halo, 54), opacity: 0.7, filter: blur(22, 30) }),
    place({ x: -4.5, y: -4.5 }, path(silhouette, EDGE_LIGHT, outline(EDGE_LIGHT, lead))),
    pinholes.map(({ d }) => path(d, LEAD)),
    enclosedGaps(outerRings, lead / 2 + 2).map(({ d, area }) => backing(d, area, second)),
    path(silhouette, LEAD, outline(LEAD, lead)),
    holes.map((hole) => [
      filledHole(random, hole, lead),
      leading(solid.filter(({ pane }) => pane.parent === hole.pane)),
    ]),
    group(
      { filter: RELIEF },
      group(
        { filter: mottle(0.025, 0.16, 2) },
        solid.map((entry) => glazedPane(random, entry)),
      ),
    ),
    plan.filter(({ shine }) => shine).map(glowingPane),
  );
}
