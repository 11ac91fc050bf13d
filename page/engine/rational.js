// Placeholder until this module is written.
export function gcd() { throw new Error('gcd is not written yet'); }
export function lcm() { throw new Error('lcm is not written yet'); }
