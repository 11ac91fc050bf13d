import { test } from 'node:test';
import assert from 'node:assert/strict';
import { echoSegments } from './echo-text.js';

const isolated = (message) => echoSegments(message).filter((s) => s.isolate).map((s) => s.text);

test('words holding characters that can carry a direction are isolated, the rest stay text', () => {
  for (const [message, wanted] of [
    ['Unbalanced brackets', []],
    ['Unexpected "<" in <imgsrc=xonerror=alert(1)>', []],
    ['Unknown element "\u05D0\u05D1"', ['"\u05D0\u05D1"']],
    ['Unexpected "\u202E" in Fe\u202Ex', ['"\u202E"', 'Fe\u202Ex']],
    ['Unexpected "\u200B" in H\u200B2O', ['"\u200B"', 'H\u200B2O']],
    ['Unexpected "\u0627" in \u0627 b', ['"\u0627"', '\u0627']],
  ]) assert.deepEqual(isolated(message), wanted, message);
});

test('the segments put back together are the message', () => {
  for (const message of ['a  b\tc', ' lead', 'Unexpected "\u202E" in Fe\u202Ex ', '']) {
    assert.equal(echoSegments(message).map((s) => s.text).join(''), message);
  }
});
