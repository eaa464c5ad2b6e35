// SVG as plain strings. Children may be strings, nested arrays of them, or false for nothing.

const HYPHENATED = /^(stroke|fill|stop|flood|clip|paint|color|font|text|lighting)[A-Z]/;
const INNERMOST_DEFINITION = /⟦([^⟦⟧]*)⟧/g;

function attribute([name, value]) {
  if (value === undefined || value === false) return '';
  const key = HYPHENATED.test(name) ? name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`) : name;
  return ` ${key}="${value}"`;
}

export const join = (...children) => children.flat(Infinity).filter(Boolean).join('');

/** Attributes are written in camel case: `strokeWidth` becomes `stroke-width`. */
export function element(name, attributes = {}, ...children) {
  const opening = name + Object.entries(attributes).map(attribute).join('');
  const content = join(children);
  return content ? `<${opening}>${content}</${name}>` : `<${opening}/>`;
}

/**
 * A reference to a gradient, filter, pattern or clip path. The definition travels inside the
 * reference until `svgDocument` lifts it out, so drawing functions need no shared state.
 */
export const define = (name, attributes, ...children) =>
  `url(#⟦${element(name, attributes, children)}⟧)`;

/** A whole file, `width` by `height` pixels, that shows `view` ([x, y, width, height]). */
export function svgDocument({ width, height, view = [0, 0, width, height] }, ...children) {
  const ids = new Map();
  const idOf = (_, definition) => {
    if (!ids.has(definition)) ids.set(definition, `d${ids.size}`);
    return ids.get(definition);
  };
  let body = join(children);
  while (body.includes('⟦')) body = body.replace(INNERMOST_DEFINITION, idOf);
  const definitions = [...ids].map(([text, id]) => text.replace(/^<\w+/, `$& id="${id}"`));
  const root = {
    xmlns: 'http://www.w3.org/2000/svg',
    width,
    height,
    viewBox: view.join(' '),
    preserveAspectRatio: 'none',
  };
  // Rounding keeps the text, and so its hash, the same wherever it is computed.
  return element('svg', root, element('defs', {}, definitions), body).replace(
    /(?<=[\s",(A-Za-z-])(\d+\.\d{4})\d+/g,
    '$1',
  );
}

export const group = (attributes, ...children) => element('g', attributes, children);
export const path = (d, fill, more) => element('path', { d, fill, ...more });
export const circle = (cx, cy, r, fill, more) => element('circle', { cx, cy, r, fill, ...more });

export const ellipse = (cx, cy, rx, ry, fill, more) =>
  element('ellipse', { cx, cy, rx, ry, fill, ...more });

export const rect = (x, y, width, height, fill, more) =>
  element('rect', { x, y, width, height, fill, ...more });

/** Attributes that give a filled shape an outline. */
export const outline = (stroke, strokeWidth) => ({ stroke, strokeWidth, strokeLinejoin: 'round' });

export const line = (d, colour, width, more) =>
  path(d, 'none', { ...outline(colour, width), strokeLinecap: 'round', ...more });

/** Moves the children's origin to (x, y). `rotate` is in degrees, clockwise. */
export function place({ x = 0, y = 0, scale = 1, rotate = 0, flip, flipY }, ...children) {
  const size = `scale(${flip ? -scale : scale} ${flipY ? -scale : scale})`;
  return group({ transform: `translate(${x} ${y}) rotate(${rotate}) ${size}` }, children);
}

/** The children, and their mirror image across the vertical line at `x`. */
export const mirrored = (x, ...children) =>
  join(children, place({ x: 2 * x, flip: true }, children));

export const clip = (d, ...children) =>
  group({ clipPath: define('clipPath', {}, path(d)) }, children);

/** Calls `make(index, fraction)` `count` times; `fraction` runs from 0 to 1 inclusive. */
export const times = (count, make) =>
  Array.from({ length: count }, (_, index) => make(index, index / (count - 1 || 1)));
