'use strict';
// Robot players: who they are and how they play. Decisions use the round's public state and the
// robot's own cards only, like a careful human, with some randomness from the seeded generator.
const { newId } = require('./store');
const cards = require('./cards');

const NAMES = [
  'Aarav', 'Vivaan', 'Diya', 'Isha', 'Kabir', 'Meera', 'Rohan', 'Sanya', 'Tara', 'Vikram', 'Anaya',
  'Devraj', 'Kiara', 'Neel', 'Priya', 'Rahul', 'Zoya', 'Arjun', 'Leela', 'Nikhil', 'Pooja', 'Samir',
];
const CELEBRITIES = ['Rani Sitara', 'Raja Chamak', 'Madam Heera'];

function createRobot(rng, boot, celebrity) {
  const chips = boot * rng.int(celebrity ? 400 : 60, celebrity ? 1500 : 600);
  return {
    id: newId(),
    name: celebrity ? rng.pick(CELEBRITIES) : `${rng.pick(NAMES)}${rng.int(10, 99)}`,
    rtype: celebrity ? 'C' : 'N',
    isRobot: true,
    chips,
    photo: rng.int(1, 1000),
    stats: { roundP: rng.int(20, 400), roundW: 0, aWinC: 0, cli: rng.int(1, 30) },
  };
}

// The robot's move for its turn: {see} first when it decides to look, then {move}.
// `view` holds: seen, blindCount, maxBlinds, cards, amount (what a plain move costs), chips,
// activeCount, canSideShow, canDouble, pot, potLimit.
function decide(rng, view) {
  if (!view.seen && (view.blindCount >= rng.int(1, 3) || rng.chance(0.15))) return { see: true };
  const s = view.seen ? cards.strength(view.cards) : 0.45;
  const afford = (n) => n <= view.chips;
  const move = { double: false, pack: false, show: false, sideShow: false };
  if (!afford(view.amount)) return { move: { ...move, pack: true } };
  if (view.seen) {
    // Weak hands fold more readily as the pot grows.
    const pressure = Math.min(0.5, view.pot / Math.max(1, view.potLimit) * 4);
    if (s < 0.2 && rng.chance(0.55 + pressure)) return { move: { ...move, pack: true } };
    if (view.activeCount === 2 && (s > 0.5 || rng.chance(0.25))) return { move: { ...move, show: true } };
    if (view.canSideShow && s >= 0.2 && s < 0.5 && rng.chance(0.4)) return { move: { ...move, sideShow: true } };
    if (view.canDouble && s > 0.6 && afford(view.amount * 2) && rng.chance(0.5)) {
      return { move: { ...move, double: true } };
    }
    return { move };
  }
  if (view.canDouble && afford(view.amount * 2) && rng.chance(0.1)) return { move: { ...move, double: true } };
  return { move };
}

function acceptsSideShow(rng, hand) {
  const s = cards.strength(hand);
  return s >= 0.35 || rng.chance(0.3);
}

// What a robot may say after winning a round, like a person would.
function winnerLine(rng) {
  return rng.chance(0.2) ? rng.pick(['i won!!!', 'well played', 'nice play', 'hi all!']) : null;
}

// Thinking time in game milliseconds.
function thinkingTime(rng) {
  return rng.int(1200, 3500);
}

module.exports = { createRobot, decide, acceptsSideShow, thinkingTime, winnerLine };
