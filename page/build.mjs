// Assembles the one self-contained page: stylesheet, pane markup and both scripts inlined
// into the shell. The launcher embeds the exact bytes written here.
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { readFile, writeFile, mkdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const PAGE_DIR = dirname(fileURLToPath(import.meta.url));
const DEFAULT_OUT = join(PAGE_DIR, '..', 'build', 'linux', 'page', 'HVE_Oxidation_Numbers.html');
const PANES = ['calc', 'eq', 'rules', 'states', 'redox', 'practice', 'quiz'];

// The capture must be the interface script's first statement: it runs while the browser is
// still reading the document, so it sees the page exactly as written, before any set-up.
const CAPTURE = 'window.__SRC__ = document.documentElement.outerHTML;';

async function bundle(entry, plugins = []) {
  const result = await build({
    plugins,
    entryPoints: [join(PAGE_DIR, entry)],
    bundle: true,
    format: 'esm',
    write: false,
    charset: 'utf8',
    legalComments: 'inline',
    target: 'es2020',
  });
  const code = result.outputFiles[0].text.trim();
  if (/<\/script/i.test(code)) throw new Error(`${entry}: the bundle holds "</script", which would end the element early`);
  return code;
}

// Each script runs inside its own function so that only the names it hands to window are global.
async function engineScript() {
  // The "!" marks the engine's heading comment as one esbuild must keep; the page shows it plain.
  const code = (await bundle('engine/index.js')).replace('//! HVE equation', '// HVE equation');
  return `(function () {\n'use strict';\n${code}\n})();`;
}

async function interfaceScript(plugins) {
  const body = await bundle('ui/main.js', plugins);
  return `${CAPTURE}\n// HVE Oxidation Number Rules — UI\n(function () {\n'use strict';\n${body}\n})();`;
}

const sourceHash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// A second line of defence: the page runs its own two scripts and its own stylesheet, named by
// their hashes, and nothing else; it loads nothing at all. The offline copy is the page's own
// markup, so it carries the same policy, and the same texts match the same hashes.
function securityPolicy(style, scripts) {
  return [
    "default-src 'none'",
    `script-src ${scripts.map(sourceHash).join(' ')}`,
    `style-src ${sourceHash(style)}`,
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
}

function fill(template, placeholder, text) {
  const at = template.indexOf(placeholder);
  if (at < 0 || template.indexOf(placeholder, at + 1) >= 0) throw new Error(`the shell must hold ${placeholder} exactly once`);
  // A function replacement keeps "$&"-like sequences in the inserted text literal.
  return template.replace(placeholder, () => text);
}

/** The page's text; `plugins` (esbuild's) let a benchmark swap one interface module for another. */
export async function assemblePage({ plugins = [] } = {}) {
  const read = (name) => readFile(join(PAGE_DIR, name), 'utf8');
  const style = (await read('style.css')).trim();
  const scripts = [await engineScript(), await interfaceScript(plugins)];
  let html = await read('shell.html');
  html = fill(html, '/*{{CSP}}*/', securityPolicy(style, scripts));
  html = fill(html, '/*{{STYLE}}*/', style);
  for (const pane of PANES) html = fill(html, `<!--{{PANE:${pane}}}-->`, (await read(`panes/${pane}.html`)).trim());
  html = fill(html, '/*{{ENGINE}}*/', scripts[0]);
  html = fill(html, '/*{{UI}}*/', scripts[1]);
  return html;
}

async function main() {
  const out = process.argv[2] || DEFAULT_OUT;
  const html = await assemblePage();
  await mkdir(dirname(out), { recursive: true });
  await writeFile(out, html, 'utf8');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  main().catch((err) => {
    console.error(`page build failed: ${err.message}`);
    process.exit(1);
  });
}
