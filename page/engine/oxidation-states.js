// Placeholder until the states data is written.
export const OST = [];
