import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export const hash = (...parts) =>
  createHash('sha256').update(parts.join('\0')).digest('hex').slice(0, 32);

/** Every file below `folder` whose name ends in `suffix`, in a fixed order. */
export function filesBelow(folder, suffix = '') {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) => {
      const file = path.join(folder, entry.name);
      return entry.isDirectory() ? filesBelow(file, suffix) : [file];
    })
    .filter((file) => file.endsWith(suffix))
    .sort();
}

/** Writes through a temporary file, so that no reader ever sees half of it. */
export function writeWhole(file, contents) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, contents);
  fs.renameSync(temporary, file);
}

export function writeIfChanged(file, contents) {
  if (fs.existsSync(file) && fs.readFileSync(file).equals(Buffer.from(contents))) return;
  writeWhole(file, contents);
}

/** A hash of a module, of all that it imports from this project, and of the package versions. */
export function codeHash(entry) {
  const sources = new Map();
  const visit = (file) => {
    if (sources.has(file)) return;
    sources.set(file, fs.readFileSync(file, 'utf8'));
    for (const [, imported] of sources.get(file).matchAll(/ from '(\.[^']+)'/g)) {
      visit(path.resolve(path.dirname(file), imported));
    }
  };
  visit(entry);
  const packages = fs.readFileSync(new URL('../../package-lock.json', import.meta.url));
  return hash(packages, ...sources.values());
}
