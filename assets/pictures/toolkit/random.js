/** A small seeded generator: the same seed always draws the same picture. */
export class Random {
  #state;

  constructor(seed) {
    const absorb = (hash, letter) => Math.imul(hash ^ letter.codePointAt(0), 16777619);
    this.#state = [...String(seed)].reduce(absorb, 2166136261);
  }

  /** From 0 up to, but not including, 1. */
  next() {
    this.#state = (this.#state + 0x9e3779b9) | 0;
    let bits = Math.imul(this.#state ^ (this.#state >>> 16), 0x85ebca6b);
    bits = Math.imul(bits ^ (bits >>> 13), 0xc2b2ae35);
    return ((bits ^ (bits >>> 16)) >>> 0) / 2 ** 32;
  }

  between(low, high) {
    return low + this.next() * (high - low);
  }

  /** From `-reach` to `reach`. */
  spread(reach) {
    return this.between(-reach, reach);
  }

  chance(probability) {
    return this.next() < probability;
  }

  pick(choices) {
    return choices[Math.floor(this.next() * choices.length)];
  }
}
