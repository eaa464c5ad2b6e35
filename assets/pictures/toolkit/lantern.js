import { LAMPLIGHT } from './colour.js';
import { glassSubject } from './glass.js';
import { glow } from './light.js';
import { join } from './svg.js';

/** The lantern that is the game's emblem. */
export function lantern(x, y, size) {
  const glazing = { glass: ['#d99a3a'], panes: { 1: '#f08a2a', 3: '#ffe98a' }, glow: [3] };
  return join(
    glow(x, y + size * 0.12, size * 1.1, LAMPLIGHT, 0.7),
    glassSubject('lantern-flame', { x, y, size, ...glazing }),
  );
}
