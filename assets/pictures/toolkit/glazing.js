// The rule that decides which glass goes where in a silhouette.

import { cutPane } from './cutting.js';
import { completeGlazes, glazeOf } from './glazes.js';
import { distance, perimeter } from './polygons.js';

/** How much of a subject its second and third glaze may cover. */
const SHARES = [0.34, 0.1];
/** One limb may take more: a hilt can be nearly half of a sword. */
const LIMB_ALLOWANCE = 1.45;
const AXIS = 256;
const LOWEST_EYE = 370;
const LARGEST_EYE = 7000;
const MOST_EYES = 4;

const totalArea = (parts) => parts.reduce((sum, part) => sum + part.area, 0);
const thickness = (pane) => (2 * pane.area) / perimeter(pane.ring);
const isClose = (a, b, tolerance) => Math.abs(a - b) <= tolerance * Math.max(a, b);

/** Parts of one size belong together, like two wings or a row of teeth. Largest first. */
function families(parts) {
  const found = [];
  for (const part of [...parts].sort((a, b) => b.area - a.area)) {
    const last = found.at(-1);
    if (last && isClose(last[0].area, part.area, 0.14)) last.push(part);
    else found.push([part]);
  }
  return found;
}

/** Whether the parts, taken together, weigh the same on both sides of the icon's middle. */
function isBalanced(parts) {
  const moment = parts.reduce((sum, { area, box }) => sum + area * (box.centre[0] - AXIS), 0);
  return Math.abs(moment) < 16 * totalArea(parts);
}

function isSymmetric(panes) {
  const points = panes.flatMap((pane) => pane.ring);
  const samples = points.filter((_, index) => index % 12 === 0);
  const isMirrored = ([x, y]) => points.some((point) => distance(point, [2 * AXIS - x, y]) < 10);
  return samples.filter(isMirrored).length > samples.length * 0.85;
}

/** Maps parts to glaze 1 or 2, family by family, while those glazes have room left. */
function shareOut(parts, { whole, symmetric }, room) {
  const chosen = new Map();
  for (const family of families(parts)) {
    const share = totalArea(family) / whole;
    const slot = room.findIndex((left) => share <= left);
    if (slot < 0 || (symmetric && !isBalanced(family))) continue;
    room[slot] -= share;
    for (const part of family) chosen.set(part, slot + 1);
  }
  return chosen;
}

/** A few small, plump openings or inlays are taken for eyes or jewels. */
function findEyes(panes) {
  const isPlump = (pane) => thickness(pane) > 0.3 * Math.sqrt(pane.area);
  const small = panes.filter((pane) => pane.parent && pane.area < LARGEST_EYE && pane.area > 60);
  const hasInlay = (hole) => panes.some((pane) => pane.parent === hole);
  const eyes = small.filter(
    (pane) => isPlump(pane) && !hasInlay(pane) && pane.box.centre[1] < LOWEST_EYE,
  );
  if (eyes.length > MOST_EYES) return [];
  const height = (family) => family[0].box.centre[1] - (family.length === 2 ? 200 : 0);
  return families(eyes).sort((a, b) => height(a) - height(b))[0] ?? [];
}

/**
 * Decides each pane's look: { pane, pieces, leads, glaze, shine }. Every piece has a `glaze` of
 * its own. Only glowing panes have `shine`; holes too thin to hold glass have no `glaze`.
 */
export function planGlazing(panes, { glass, panes: overrides = {}, glow }) {
  const glazes = completeGlazes(glass).map(glazeOf);
  const solid = panes.filter((pane) => !pane.isHole);
  const whole = totalArea(solid) - totalArea(panes.filter((pane) => pane.isHole));
  const figure = { whole, symmetric: isSymmetric(panes) };
  const cuts = new Map(panes.map((pane) => [pane, cutPane(pane.ring)]));

  // Separate panes get the other glazes first; limbs of the main panes take what room is left.
  const room = [...SHARES];
  const ofPane = shareOut(solid.slice(1), figure, room);
  const mainPieces = solid
    .filter((pane) => !ofPane.has(pane))
    .flatMap((pane) => cuts.get(pane).pieces);
  const limbs = new Set(mainPieces.map((piece) => piece.limb).filter(Boolean));
  const ofLimb =
    room[0] > SHARES[0] * 0.7 ? shareOut(limbs, figure, [room[0] * LIMB_ALLOWANCE]) : new Map();
  const glowing = glow ? glow.map((index) => panes[index]) : findEyes(panes);

  return panes.map((pane, index) => {
    const chosen = overrides[index] && glazeOf(overrides[index]);
    const filling = thickness(pane) > 15 ? glazes[ofPane.has(pane.parent) ? 0 : 1] : undefined;
    const glaze = chosen ?? (pane.isHole ? filling : glazes[ofPane.get(pane) ?? 0]);
    const glazeOfPiece = ({ limb }) => (!chosen && ofLimb.has(limb) ? glazes[1] : glaze);
    const shines = glowing.includes(pane) && (glow || !chosen);
    return {
      pane,
      glaze,
      pieces: cuts.get(pane).pieces.map((piece) => ({ ...piece, glaze: glazeOfPiece(piece) })),
      leads: cuts.get(pane).leads,
      shine: shines ? (chosen?.ramp[1] ?? glazes[0].shine) : undefined,
    };
  });
}
