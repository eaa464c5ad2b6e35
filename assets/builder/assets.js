// Brings build/assets up to date: the textures, their manifest and the fonts.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { fontFile } from '../pictures/toolkit/lettering.js';
import { readCatalogue } from './catalogue.js';
import { codeHash, filesBelow, hash, writeIfChanged } from './files.js';
import { extensionOf, inParallel, render } from './render.js';

const FONTS = {
  'title.woff': ['cinzel', 800],
  'text.woff': ['faustina', 500],
  'text-bold.woff': ['faustina', 700],
  'stats.woff': ['merriweather', 900],
};

export const cacheFolderOf = (root) => path.join(root, 'build/asset-cache');

/** Names are free text, so all but plain characters are escaped in the file's name. */
function fileOf(picture) {
  const escape = (character) => `%${character.codePointAt(0).toString(16)}`;
  const plain = picture.name.replace(/[^A-Za-z0-9/ -]/gu, escape).replaceAll(' ', '_');
  return path.posix.join('pictures', `${plain}.${extensionOf(picture)}`);
}

function manifestOf(pictures) {
  const entries = pictures.map((picture) => {
    const fields = [`file: "${fileOf(picture)}"`, `size: [${picture.size.join(', ')}]`];
    if (picture.border) fields.push(`border: [${picture.border.join(', ')}]`);
    return `${JSON.stringify(picture.name)}: {${fields.join(', ')}}\n`;
  });
  return entries.sort().join('') || '{}\n';
}

function copyFonts(output) {
  for (const [name, face] of Object.entries(FONTS)) {
    writeIfChanged(path.join(output, 'fonts', name), fs.readFileSync(fontFile(...face)));
  }
}

function removeStrays(output, pictures) {
  const wanted = new Set(pictures.map((picture) => path.join(output, fileOf(picture))));
  for (const file of filesBelow(path.join(output, 'pictures'))) {
    if (!wanted.has(file)) fs.rmSync(file);
  }
}

/** Remembers what each texture was made from, in one small file for each. */
class Stamps {
  #folder;
  #output;
  #renderer = codeHash(fileURLToPath(new URL('render.js', import.meta.url)));

  constructor(root, output) {
    this.#folder = path.join(root, 'build/asset-stamps');
    this.#output = output;
  }

  isFresh(picture) {
    const stamp = this.#fileOf(picture);
    return (
      fs.existsSync(path.join(this.#output, fileOf(picture))) &&
      fs.existsSync(stamp) &&
      fs.readFileSync(stamp, 'utf8') === this.#stampOf(picture)
    );
  }

  record(picture) {
    writeIfChanged(this.#fileOf(picture), this.#stampOf(picture));
  }

  #fileOf(picture) {
    return path.join(this.#folder, hash(picture.name));
  }

  #stampOf(picture) {
    return hash(this.#renderer, picture.fingerprint);
  }
}

/**
 * Builds the pictures whose names start with `only`. Returns how many were `drawn` of the `total`,
 * and the `faults` that were found, each a line of text that says where.
 */
export async function buildAssets({ root, jobs, only = '', onProgress = () => {} }) {
  const output = path.join(root, 'build/assets');
  const { pictures, faults } = await readCatalogue(root);
  const stamps = new Stamps(root, output);
  const stale = pictures.filter(
    (picture) => picture.name.startsWith(only) && !stamps.isFresh(picture),
  );
  faults.push(...stale.flatMap((picture) => picture.check?.() ?? []));
  if (faults.length > 0) return { drawn: 0, total: pictures.length, faults };

  // The largest go first, so that the build does not end by waiting for one of them alone.
  const pixels = ({ size, density = 2 }) => size[0] * size[1] * density ** 2;
  stale.sort((a, b) => pixels(b) - pixels(a));
  let drawn = 0;
  await inParallel(stale, jobs, async (picture) => {
    try {
      writeIfChanged(
        path.join(output, fileOf(picture)),
        await render(picture, cacheFolderOf(root)),
      );
      stamps.record(picture);
      onProgress(++drawn, stale.length);
    } catch (error) {
      faults.push(`${picture.origin}: cannot draw "${picture.name}": ${error.message}`);
    }
  });

  copyFonts(output);
  removeStrays(output, pictures);
  const built = pictures.filter((picture) => fs.existsSync(path.join(output, fileOf(picture))));
  writeIfChanged(path.join(output, 'pictures.yaml'), manifestOf(built));
  return { drawn, total: pictures.length, faults };
}
