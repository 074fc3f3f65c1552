'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { parseCard, cardText, evaluate, compareHands, newDeck } = require('../src/cards');

const hand = (s) => s.split(' ').map((t) => {
  const c = parseCard(t);
  assert.ok(c, `bad card ${t}`);
  return c;
});

test('hand types', () => {
  const cases = [
    ['K-5- L-5- C-5-', 'T'],
    ['L-14- L-13- L-12-', 'PS'],
    ['C-14- C-2- C-3-', 'PS'],
    ['K-14- L-2- C-3-', 'S'],
    ['K-4- L-2- C-3-', 'S'],
    ['K-13- K-2- K-9-', 'C'],
    ['K-9- L-9- C-3-', 'P'],
    ['K-14- L-13- C-11-', 'H'],
    ['K-14- L-12- C-13-', 'S'],
  ];
  for (const [cards, type] of cases) assert.strictEqual(evaluate(hand(cards)).type, type, cards);
});

test('each pair of hands is ordered winner first', () => {
  const cases = [
    ['K-2- L-2- C-2-', 'L-14- L-13- L-12-', 'the lowest trail beats the best pure sequence'],
    ['F-4- F-2- F-3-', 'K-14- L-13- C-12-', 'pure sequence beats sequence'],
    ['K-4- L-2- C-3-', 'K-14- K-12- K-10-', 'sequence beats colour'],
    ['K-5- K-2- K-7-', 'K-14- L-14- C-13-', 'colour beats pair'],
    ['K-2- L-2- C-4-', 'K-14- L-13- C-11-', 'pair beats high card'],
    ['K-14- L-13- C-12-', 'K-14- L-2- C-3-', 'A-K-Q is the highest run'],
    ['K-14- L-2- C-3-', 'K-13- L-12- C-11-', 'A-2-3 is the second run'],
    ['K-5- L-4- C-3-', 'K-4- L-3- C-2-', '2-3-4 is the lowest run'],
    ['K-9- L-9- C-3-', 'K-8- L-8- C-14-', 'higher pair wins whatever the kicker'],
    ['K-9- L-9- C-5-', 'C-9- F-9- K-4-', 'equal pairs: the kicker'],
    ['K-14- L-10- C-3-', 'L-14- C-10- F-2-', 'high card: the third card'],
    ['K-14- L-10- C-3-', 'L-14- C-10- F-3-', 'equal values: spades above hearts on the top card'],
    ['L-13- C-9- F-5-', 'C-13- F-9- K-5-', 'equal values: hearts above diamonds'],
    ['C-13- L-9- F-5-', 'F-13- K-9- L-5-', 'equal values: diamonds above clubs'],
  ];
  for (const [a, b, why] of cases) {
    assert.ok(compareHands(hand(a), hand(b)) > 0, why);
    assert.ok(compareHands(hand(b), hand(a)) < 0, `${why} (reversed)`);
  }
});

test('card texts', () => {
  assert.strictEqual(cardText({ suit: 'K', value: 14 }), 'K-14-');
  for (const bad of ['K-1-', 'X-5-', 'K-15-', 'K-5', '', 'K--5-']) assert.strictEqual(parseCard(bad), null, bad);
  const deck = newDeck();
  assert.strictEqual(new Set(deck.map(cardText)).size, 52);
});
