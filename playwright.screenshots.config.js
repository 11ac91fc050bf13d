// The README's pictures are taken on request by scripts/screenshots, never by the test command,
// so running the tests leaves docs/ as it was.
import { defineConfig } from '@playwright/test';
import base from './playwright.config.js';

export default defineConfig({ ...base, testDir: 'tests/screenshots' });
