// Text as outlines. Only the logo and the contact sheets use it: the game draws all other text.

import { createRequire } from 'node:module';
import svgpath from 'svgpath';

const require = createRequire(import.meta.url);

/** The file of a font that is installed from npm, such as `fontFile('cinzel', 800)`. */
export const fontFile = (family, weight) =>
  require.resolve(`@fontsource/${family}/files/${family}-latin-${weight}-normal.woff`);

export const openFont = (family, weight) => require('fontkit').openSync(fontFile(family, weight));

/** The path data of `text`, centred on `x` and standing on `y`. */
export function letteringShape(text, font, { x, y, size, spacing = 0 }) {
  const scale = size / font.unitsPerEm;
  const { glyphs, positions } = font.layout(text, { liga: false });
  let pen = 0;
  const letters = glyphs.map((glyph, index) => {
    const letter = svgpath(glyph.path.toSVG()).scale(scale, -scale).translate(pen, 0);
    pen += positions[index].xAdvance * scale + spacing;
    return letter;
  });
  const left = x - (pen - spacing) / 2;
  return letters.map((letter) => letter.translate(left, y).round(2).toString()).join('');
}
