// Placeholder until this module is written.
export function parseSpecies() { throw new Error('parseSpecies is not written yet'); }
