// Makes the Traditional Chinese tables from the Simplified ones, as Taiwan writes it. Only the
// texts are converted, never the keys. The converter picks computing words for a few everyday
// ones, and assets/translations/traditional.yaml puts those right.

import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import YAML from 'yaml';
import { filesBelow, writeIfChanged } from './files.js';

const SOURCE = 'content/translations/Chinese';
const TARGET = 'build/assets/translations/TraditionalChinese';

/** Runs the converter over the lines of `text`, which it keeps in their order. */
export function toTraditional(text) {
  return new Promise((resolve, reject) => {
    const child = execFile('opencc', ['-c', 's2twp.json'], { maxBuffer: 64 << 20 }, (error, out) =>
      error ? reject(new Error(`opencc: ${error.message}`)) : resolve(out),
    );
    child.stdin.end(text);
  });
}

/** Each pair of `corrections` replaces what the converter wrote with what was meant. */
export function corrected(text, corrections) {
  return Object.entries(corrections).reduce(
    (result, [wrong, right]) => result.replaceAll(wrong, right),
    text,
  );
}

/** The table of one file, with every text converted. A text stays on one line as JSON. */
async function convertTable(table, corrections) {
  const keys = Object.keys(table);
  const lines = keys.map((key) => JSON.stringify(String(table[key] ?? '')));
  const converted = (await toTraditional(lines.join('\n') + '\n')).split('\n');
  return Object.fromEntries(
    keys.map((key, index) => [key, corrected(JSON.parse(converted[index]), corrections)]),
  );
}

/** Brings the built tables up to date. Returns the faults, as lines of text. */
export async function buildTranslations({ root }) {
  const corrections =
    YAML.parse(fs.readFileSync(path.join(root, 'assets/translations/traditional.yaml'), 'utf8')) ??
    {};
  const output = path.join(root, TARGET);
  const wanted = new Set();
  const faults = [];
  for (const file of filesBelow(path.join(root, SOURCE), '.yaml')) {
    const target = path.join(output, path.basename(file));
    wanted.add(target);
    try {
      const table = YAML.parse(fs.readFileSync(file, 'utf8')) ?? {};
      const text = YAML.stringify(await convertTable(table, corrections), { lineWidth: 0 });
      writeIfChanged(target, `# Made from ${path.relative(root, file)}: change that one.\n${text}`);
    } catch (error) {
      faults.push(`${file}: ${error.message}`);
    }
  }
  for (const stray of filesBelow(output)) if (!wanted.has(stray)) fs.rmSync(stray);
  return faults;
}
