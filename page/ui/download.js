// Placeholder until the Download menu is written.
export function initDownload() {}
