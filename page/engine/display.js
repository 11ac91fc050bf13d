// Placeholder until this module is written.
export function fHTML() { throw new Error('fHTML is not written yet'); }
export function spHTML() { throw new Error('spHTML is not written yet'); }
export function eqHTML() { throw new Error('eqHTML is not written yet'); }
export function hh() { throw new Error('hh is not written yet'); }
export function fmtON() { throw new Error('fmtON is not written yet'); }
