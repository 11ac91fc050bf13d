// Placeholder until this module is written.
export function halfMethod() { throw new Error('halfMethod is not written yet'); }
