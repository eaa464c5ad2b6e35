import { LAMPLIGHT } from './colour.js';
import { glassSubject } from './glass.js';
import { glow } from './light.js';
import { join } from './svg.js';

/** The lantern that is the game's emblem. */
export function lantern(x, y, size) {
  const glazing = {
    glass: ['gold', 'gold', 'gold'],
    panes: { 1: 'fire', 3: '#ffe98a' },
    glow: [3],
  };
  return join(
    glow(x, y + size * 0.12, size * 1.1, LAMPLIGHT, 0.7),
    glassSubject('lantern-flame', { x, y, size, ...glazing }),
  );
}
