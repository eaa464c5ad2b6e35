// What the build and the picture tools share as command-line programs.

import os from 'node:os';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

export const PROJECT_ROOT = fileURLToPath(new URL('../..', import.meta.url));

/** Prints the lines as errors and ends the program. */
export function fail(...lines) {
  console.error(lines.join('\n'));
  process.exit(1);
}

/** The `options` given, with `jobs` as a number, and the other arguments as `words`. */
export function readArguments(usage, options, { takesWords = false } = {}) {
  try {
    const { values, positionals } = parseArgs({
      options: { jobs: { type: 'string' }, ...options },
      allowPositionals: takesWords,
    });
    const jobs = Number(values.jobs ?? os.cpus().length);
    if (!Number.isInteger(jobs) || jobs < 1) throw new Error('--jobs takes a number from 1 up');
    return { ...values, jobs, words: positionals };
  } catch (error) {
    return fail(error.message, `usage: ${usage}`);
  }
}
