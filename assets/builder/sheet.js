// Lays pictures out on a labelled sheet, for people to look at.

import path from 'node:path';
import { CREAM } from '../pictures/toolkit/colour.js';
import { letteringShape, openFont } from '../pictures/toolkit/lettering.js';
import { element, path as svgPath, place, rect, svgDocument } from '../pictures/toolkit/svg.js';
import { writeWhole } from './files.js';
import { extensionOf, inParallel, rasterise, render } from './render.js';

const SHEET_WIDTH = 1600;
const LABEL_HEIGHT = 22;
const MOST_ON_A_SHEET = 48;

async function drawSheet(file, cells) {
  const columns = Math.max(3, Math.min(8, Math.ceil(Math.sqrt(cells.length * 1.5))));
  const pitch = Math.floor(SHEET_WIDTH / columns);
  const font = openFont('faustina', 700);
  const drawn = cells.map(({ label, href }, index) => {
    const size = Math.min(16, (2 * pitch) / label.length);
    return place(
      { x: (index % columns) * pitch, y: Math.floor(index / columns) * (pitch + LABEL_HEIGHT) },
      element('image', { x: 2, y: 2, width: pitch - 4, height: pitch - 4, href }),
      svgPath(letteringShape(label, font, { x: pitch / 2, y: pitch + 14, size }), CREAM),
    );
  });
  const [width, height] = [
    columns * pitch,
    Math.ceil(cells.length / columns) * (pitch + LABEL_HEIGHT),
  ];
  const svg = svgDocument({ width, height }, rect(0, 0, width, height, '#1a1838'), drawn);
  writeWhole(file, await rasterise(svg, { jpeg: /\.jpe?g$/i.test(file) }));
}

/** Writes `file`, and as many more (`-2`, `-3`...) as the pictures need. Returns their names. */
export async function writeSheets(file, pictures, { jobs, cacheFolder }) {
  const cells = [];
  await inParallel([...pictures.entries()], jobs, async ([index, picture]) => {
    const type = extensionOf(picture) === 'jpg' ? 'image/jpeg' : 'image/png';
    const bytes = await render(picture, cacheFolder);
    const href = `data:${type};base64,${bytes.toString('base64')}`;
    cells[index] = { label: picture.name.replace(/^cards\//, ''), href };
  });
  const { dir, name, ext } = path.parse(file);
  const files = [];
  while (cells.length > 0) {
    files.push(files.length === 0 ? file : path.join(dir, `${name}-${files.length + 1}${ext}`));
    await drawSheet(files.at(-1), cells.splice(0, MOST_ON_A_SHEET));
  }
  return files;
}
