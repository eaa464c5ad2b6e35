// Lists the subjects whose names hold one of some words, and with --out draws them on a sheet.
// With --panes the words are whole names, and each pane shows its number.

import { cacheFolderOf } from '../builder/assets.js';
import { fail, PROJECT_ROOT, readArguments } from '../builder/command.js';
import { writeSheets } from '../builder/sheet.js';
import { guessGlaze } from '../pictures/cards/materials.js';
import { LEAD } from '../pictures/toolkit/colour.js';
import { glassSubject, panesOf } from '../pictures/toolkit/glass.js';
import { ICON_SIZE, iconNames } from '../pictures/toolkit/icons.js';
import { letteringShape, openFont } from '../pictures/toolkit/lettering.js';
import { contains, distance } from '../pictures/toolkit/polygons.js';
import { outline, path, place, rect, times } from '../pictures/toolkit/svg.js';

const USAGE = 'node assets/tools/subjects.js [--out SHEET.jpg] [--panes] [--jobs N] WORD...';
const SIDE = ICON_SIZE + 48;

/** The point of a pane that is roughly furthest from its edges and from the `holes` within it. */
function heartOf({ ring, box }, holes) {
  const edges = [ring, ...holes.map((hole) => hole.ring)].flat();
  const gridPoint = (i) => [
    box.left + (box.width * ((i % 15) + 0.5)) / 15,
    box.top + (box.height * (Math.floor(i / 15) + 0.5)) / 15,
  ];
  const clearance = (point) => Math.min(...edges.map((edge) => distance(edge, point)));
  const inside = times(15 * 15, gridPoint).filter(
    (point) => contains(ring, point) && !holes.some((hole) => contains(hole.ring, point)),
  );
  return inside.sort((a, b) => clearance(b) - clearance(a))[0] ?? box.centre;
}

function paneNumbers(subject) {
  const font = openFont('merriweather', 900);
  return panesOf(subject).map((pane, index, panes) => {
    const [x, y] = heartOf(
      pane,
      panes.filter((other) => other.parent === pane),
    );
    const d = letteringShape(String(index), font, { x, y: y + 10, size: 28 });
    return path(d, '#ffffff', { ...outline(LEAD, 7), paintOrder: 'stroke' });
  });
}

function preview(subject, numbered) {
  const glass = [guessGlaze(subject) ?? 'gold'];
  const draw = () => [
    rect(-20, -20, SIDE + 40, SIDE + 40, '#46508c'),
    glassSubject(subject, { x: SIDE / 2, y: SIDE / 2, glass }),
    numbered && place({ x: 24, y: 24 }, paneNumbers(subject)),
  ];
  return { name: subject, size: [SIDE, SIDE], density: numbered ? 1 : 0.5, opaque: true, draw };
}

const options = { out: { type: 'string' }, panes: { type: 'boolean' } };
const { out, panes, jobs, words } = readArguments(USAGE, options, { takesWords: true });
if (words.length === 0) fail(`usage: ${USAGE}`);

const matches = (name, word) => (panes ? name === word : `-${name}`.includes(`-${word}`));
const subjects = [
  ...new Set(words.flatMap((word) => iconNames().filter((name) => matches(name, word)))),
];
if (subjects.length === 0) fail('There are no such subjects.');
console.log(subjects.join(' '));
if (out) {
  const pictures = subjects.map((subject) => preview(subject, panes));
  const files = await writeSheets(out, pictures, {
    jobs,
    cacheFolder: cacheFolderOf(PROJECT_ROOT),
  });
  console.log(files.join('\n'));
}
