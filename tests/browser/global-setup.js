// Assemble the page from the current sources before any spec opens it.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

export default function buildPage() {
  execFileSync(process.execPath, [fileURLToPath(new URL('../../page/build.mjs', import.meta.url))], { stdio: 'inherit' });
}
