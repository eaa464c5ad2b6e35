// Turns a picture into the bytes of a texture, through the cache of rendered files.

import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { Random } from '../pictures/toolkit/random.js';
import { svgDocument } from '../pictures/toolkit/svg.js';
import { hash, writeWhole } from './files.js';

/** Pixels drawn around an opaque picture and cut off again, or rim lights would outline it. */
const BLEED = 8;
const TO_JPEG = ['-strip', '-sampling-factor', '1x1', '-quality', '88', 'jpg:-'];

export const extensionOf = (picture) => (picture.opaque ? 'jpg' : 'png');

function pipeThrough(program, options, input) {
  // Pictures are rendered side by side, so each program keeps to one thread.
  const env = { ...process.env, RAYON_NUM_THREADS: '1', MAGICK_THREAD_LIMIT: '1' };
  const settings = { encoding: 'buffer', maxBuffer: Infinity, env };
  return new Promise((resolve, reject) => {
    const child = execFile(program, options, settings, (error, output) =>
      error ? reject(error) : resolve(output),
    );
    // A program that stops reading has failed, and its exit says why.
    child.stdin.on('error', () => {});
    child.stdin.end(input);
  });
}

/** PNG bytes, or JPEG bytes if `jpeg` is set, less `bleed` pixels on each side. */
export async function rasterise(svg, { jpeg, bleed = 0 }) {
  const png = await pipeThrough('rsvg-convert', ['--unlimited'], svg);
  if (!jpeg) return png;
  return pipeThrough('convert', ['png:-', '-shave', `${bleed}x${bleed}`, ...TO_JPEG], png);
}

function toSvg({ name, size, density = 2, draw }, bleed) {
  const [width, height] = size.map((units) => Math.round(units * density) + 2 * bleed);
  const margin = bleed / density;
  const view = [-margin, -margin, size[0] + 2 * margin, size[1] + 2 * margin];
  const svg = svgDocument({ width, height, view }, draw(new Random(name)));
  const slip = svg.match(/[^<]{0,60}(NaN|undefined|\[object)/);
  if (slip) throw new Error(`the drawing holds a missing value: ${slip[0]}`);
  return svg;
}

/** The texture of `picture`, rendered only if `cacheFolder` does not hold it yet. */
export async function render(picture, cacheFolder) {
  const options = { jpeg: Boolean(picture.opaque), bleed: picture.opaque ? BLEED : 0 };
  const svg = toSvg(picture, options.bleed);
  const key = hash(svg, JSON.stringify(options), TO_JPEG);
  const cached = path.join(cacheFolder, `${key}.${extensionOf(picture)}`);
  if (!fs.existsSync(cached)) writeWhole(cached, await rasterise(svg, options));
  return fs.readFileSync(cached);
}

/** Awaits `work(item)` for every item, at most `jobs` at a time. */
export async function inParallel(items, jobs, work) {
  const waiting = items.values();
  const worker = async () => {
    for (const item of waiting) await work(item);
  };
  await Promise.all(Array.from({ length: jobs }, worker));
}
