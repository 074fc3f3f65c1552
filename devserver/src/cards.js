'use strict';
// Cards, the deck and the ranking of three-card hands.
//
// A card is {suit, value}: suit one of SUITS, value 2..14 (11 jack .. 14 ace). On the wire a card
// is the suit letter, "-", the value, "-" ("K-14-" is the ace of spades).
// Ranking: trail > pure sequence > sequence > colour > pair > high card. Among runs A-K-Q is the
// highest and A-2-3 the next, then K-Q-J down to 2-3-4. Equal values are decided by the suits of
// the cards taken in the same order as the values, spades > hearts > diamonds > clubs.

const SUITS = ['K', 'L', 'C', 'F']; // spades, hearts, diamonds, clubs: highest first
const SUIT_RANK = { K: 4, L: 3, C: 2, F: 1 };

const CATEGORY = { H: 1, P: 2, C: 3, S: 4, PS: 5, T: 6 };

function cardText(card) {
  return `${card.suit}-${card.value}-`;
}

function parseCard(text) {
  const m = /^([KLCF])-(\d{1,2})-$/.exec(text);
  if (!m) return null;
  const value = Number(m[2]);
  return value >= 2 && value <= 14 ? { suit: m[1], value } : null;
}

function newDeck() {
  const deck = [];
  for (const suit of SUITS) for (let value = 2; value <= 14; value++) deck.push({ suit, value });
  return deck;
}

function byValueThenSuit(a, b) {
  return b.value - a.value || SUIT_RANK[b.suit] - SUIT_RANK[a.suit];
}

// Run strength, or 0 when the three values are no run: A-K-Q 14, A-2-3 13, K-Q-J 12 .. 2-3-4 1.
function runStrength(values) {
  const [a, b, c] = values; // descending
  if (a === 14 && b === 13 && c === 12) return 14;
  if (a === 14 && b === 3 && c === 2) return 13;
  if (a - b === 1 && b - c === 1) return a - 1;
  return 0;
}

// Orders the cards the way they are compared and names the hand.
function evaluate(cards) {
  const sorted = [...cards].sort(byValueThenSuit);
  const values = sorted.map((c) => c.value);
  const flush = sorted.every((c) => c.suit === sorted[0].suit);
  const run = runStrength(values);
  let type;
  let order = sorted;
  let keys;
  if (values[0] === values[2]) {
    type = 'T';
    keys = [values[0]];
  } else if (run && flush) {
    type = 'PS';
    keys = [run];
  } else if (run) {
    type = 'S';
    keys = [run];
  } else if (flush) {
    type = 'C';
    keys = values;
  } else if (values[0] === values[1] || values[1] === values[2]) {
    type = 'P';
    const pairValue = values[1];
    const pair = sorted.filter((c) => c.value === pairValue);
    const kicker = sorted.find((c) => c.value !== pairValue);
    order = [...pair, kicker];
    keys = [pairValue, kicker.value];
  } else {
    type = 'H';
    keys = values;
  }
  return { type, score: [CATEGORY[type], ...keys, ...order.map((c) => SUIT_RANK[c.suit])] };
}

// Positive when hand a beats hand b; distinct cards of one deck never tie.
function compareHands(a, b) {
  const sa = evaluate(a).score;
  const sb = evaluate(b).score;
  for (let i = 0; i < Math.max(sa.length, sb.length); i++) {
    const d = (sa[i] || 0) - (sb[i] || 0);
    if (d !== 0) return d;
  }
  return 0;
}

// Hand strength in [0, 1] for robots: the category, refined by the top values.
function strength(cards) {
  const { score } = evaluate(cards);
  const category = score[0];
  const top = score[1] || 0;
  return Math.min(1, (category - 1) / 5 + (top - 2) / 12 / 5);
}

module.exports = { cardText, parseCard, newDeck, evaluate, compareHands, strength };
