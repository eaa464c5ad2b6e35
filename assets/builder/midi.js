// Reads how long a standard MIDI file plays, which the music builder cuts its loops to.

/** Seconds from the start to the last event of the longest track. */
export function midiSeconds(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes.toString('latin1', 0, 4) !== 'MThd') throw new Error('not a MIDI file');
  const division = view.getUint16(12);
  if (division & 0x8000) throw new Error('MIDI time in frames is not read here');
  let position = 8 + view.getUint32(4);
  let longest = 0;
  const tempos = [];
  while (position + 8 <= bytes.length) {
    const length = view.getUint32(position + 4);
    if (bytes.toString('latin1', position, position + 4) === 'MTrk') {
      longest = Math.max(longest, readTrack(bytes, position + 8, position + 8 + length, tempos));
    }
    position += 8 + length;
  }
  return ticksToSeconds(longest, division, tempos);
}

function readTrack(bytes, start, end, tempos) {
  let position = start;
  let ticks = 0;
  let status = 0;
  const readNumber = () => {
    let value = 0;
    for (;;) {
      const byte = bytes[position++];
      value = (value << 7) | (byte & 0x7f);
      if (!(byte & 0x80)) return value;
    }
  };
  while (position < end) {
    ticks += readNumber();
    if (bytes[position] & 0x80) status = bytes[position++];
    if (status === 0xff) {
      const type = bytes[position++];
      const length = readNumber();
      if (type === 0x51) {
        tempos.push({
          ticks,
          micros: (bytes[position] << 16) | (bytes[position + 1] << 8) | bytes[position + 2],
        });
      }
      position += length;
      status = 0;
    } else if (status === 0xf0 || status === 0xf7) {
      position += readNumber();
      status = 0;
    } else {
      position += (status & 0xf0) === 0xc0 || (status & 0xf0) === 0xd0 ? 1 : 2;
    }
  }
  return ticks;
}

function ticksToSeconds(ticks, division, tempos) {
  const changes = [...tempos].sort((a, b) => a.ticks - b.ticks);
  let seconds = 0;
  let at = 0;
  let micros = 500000;
  for (const change of changes) {
    if (change.ticks >= ticks) break;
    seconds += ((change.ticks - at) * micros) / division / 1e6;
    at = change.ticks;
    micros = change.micros;
  }
  return seconds + ((ticks - at) * micros) / division / 1e6;
}
