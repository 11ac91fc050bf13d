import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readLink, linkFor, encodePart } from './links.js';

test('fragments read as a pane key, or a key with its input', () => {
  for (const [hash, wanted] of [
    // What every fragment read before links existed still reads; the page checks the key.
    ['#quiz', { key: 'quiz' }],
    ['#%71uiz', { key: 'quiz' }],
    ['#Quiz', { key: 'Quiz' }],
    ['#calc', { key: 'calc' }],
    ['#eq', { key: 'eq' }],
    ['#calc%2FK2Cr2O7', { key: 'calc/K2Cr2O7' }],
    ['', null],
    ['#', null],
    ['#%', null],
    ['#%E0%A4%A', null],
    // Links.
    ['#calc/K2Cr2O7', { key: 'calc', text: 'K2Cr2O7' }],
    ['#%63alc/SO4%5E2-', { key: 'calc', text: 'SO4^2-' }],
    ['#calc/', { key: 'calc', text: '' }],
    ['#calc/a/b', { key: 'calc', text: 'a/b' }],
    ['#calc/1+1', { key: 'calc', text: '1+1' }],
    ['#calc/%3Cimg%20src=x%20onerror=alert(1)%3E', { key: 'calc', text: '<img src=x onerror=alert(1)>' }],
    ['#eq/H2%20+%20O2%20-%3E%20H2O/balance', { key: 'eq', text: 'H2 + O2 -> H2O', method: 'balance' }],
    ['#eq/Cl2%20-%3E%20Cl%5E-%20+%20ClO3%5E-/basic', { key: 'eq', text: 'Cl2 -> Cl^- + ClO3^-', method: 'basic' }],
    ['#eq/H2+O2=H2O', { key: 'eq', text: 'H2+O2=H2O', method: 'balance' }],
    ['#eq/a%2Fb/acidic', { key: 'eq', text: 'a/b', method: 'acidic' }],
    ['#eq//acidic', { key: 'eq', text: '', method: 'acidic' }],
    // Links that cannot be read are ignored whole.
    ['#eq/H2/Basic', null],
    ['#eq/H2/', null],
    ['#eq/H2%/basic', null],
    ['#calc/%E0%A4%A', null],
    ['#rules/anything', null],
    ['#quiz/1', null],
  ]) assert.deepEqual(readLink(hash), wanted, hash);
});

test('every text survives the round trip through its link unchanged, as text', () => {
  const HOSTILE = [
    'K2Cr2O7', 'SO4^2-', 'K4[Fe(CN)6]', 'CuSO4·5H2O', 'SO₄²⁻', 'Fe^{3+}', '', ' ', '  H2O  ',
    'Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'H2 + O2 <=> H2O', 'A → B ⇌ C', 'MnO4^- + e- = Mn^2+',
    '<img src=x onerror=alert(1)>', '"><script>alert(1)</script>', "' onmouseover='x", 'javascript:alert(1)',
    '%', '%25', '%41', '%E0%A4%A', '/', 'a/b/basic', '#', '#quiz', '?x=1&y=2', '+', '=', '%2B', '\\',
    'tab\there', '😀 emoji', '\u202Eright-to-left', 'Ω'.repeat(500),
  ];
  for (const text of HOSTILE) {
    assert.deepEqual(readLink(linkFor('calc', text)), { key: 'calc', text }, text);
    for (const method of ['balance', 'acidic', 'basic']) {
      assert.deepEqual(readLink(linkFor('eq', text, method)), { key: 'eq', text, method }, text);
    }
  }
});

test('a link is written in its one exact form: readable "+" and "=", everything else encoded', () => {
  assert.equal(linkFor('calc', 'K2Cr2O7'), '#calc/K2Cr2O7');
  assert.equal(linkFor('calc', 'SO4^2-'), '#calc/SO4%5E2-');
  assert.equal(linkFor('calc', 'Fe^3+'), '#calc/Fe%5E3+');
  assert.equal(linkFor('eq', 'H2 + O2 = H2O', 'balance'), '#eq/H2%20+%20O2%20=%20H2O/balance');
  assert.equal(linkFor('eq', 'a/b', 'basic'), '#eq/a%2Fb/basic');
  assert.equal(linkFor('rules'), '#rules');
  // Nothing that could end the fragment or start markup is left bare.
  assert.match(encodePart('<>"\'` #%/?&'), /^[A-Za-z0-9%'_.!~*()-]+$/);
});

test('text no link can carry exactly is written with the replacement character, never an error', () => {
  for (const [text, wanted] of [
    ['\uD800', '\uFFFD'],
    ['H\uDC002O', 'H\uFFFD2O'],
    ['\uDC00\uD800', '\uFFFD\uFFFD'],
    ['Fe\uD83D', 'Fe\uFFFD'],
    ['😀\uD83D', '😀\uFFFD'],
  ]) {
    assert.deepEqual(readLink(linkFor('calc', text)), { key: 'calc', text: wanted }, JSON.stringify(text));
    assert.deepEqual(readLink(linkFor('eq', text, 'basic')), { key: 'eq', text: wanted, method: 'basic' }, JSON.stringify(text));
  }
});
