// Placeholder until the element data is written.
export const ELS = [];
