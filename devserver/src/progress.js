'use strict';
// What a played round leaves on an account: statistics, the best hand, level progress with its
// bonus ("LP"), and chip credits that keep a seated player's stack in step with the account.
const cards = require('./cards');

class Progress {
  constructor({ store }) {
    this.store = store;
  }

  // Adds chips to an account (negative to take them).
  credit(userId, delta) {
    const user = this.store.user(userId);
    if (!user) return null;
    const chips = user.chips + delta;
    this.store.updateUser(userId, { chips });
    return chips;
  }

  afterRound(player, { won, paid, pot, cards: hand, table }) {
    const user = this.store.user(player.id);
    if (!user) return;
    const fields = {
      rounds_played: user.rounds_played + 1,
      rounds_won: user.rounds_won + (won ? 1 : 0),
      chips_won: user.chips_won + (won ? pot - paid : -paid),
    };
    if (hand.length === 3 && isBetterHand(hand, user.hcard)) fields.hcard = JSON.stringify(hand.map(cards.cardText));
    // Progress per round shrinks with the level; a level-up pays a bonus of 500 chips per level.
    let clp = Math.round((user.clp + (won ? 30 : 12) / user.level) * 100) / 100;
    let level = user.level;
    let bonus = 0;
    if (clp >= 100) {
      level += 1;
      clp = 0;
      bonus = level * 500;
    }
    Object.assign(fields, { level, clp });
    this.store.updateUser(user.id, fields);
    if (bonus > 0) {
      if (table && table.mode !== 'T') table.addChips(player, bonus, true);
      else this.credit(user.id, bonus);
    }
    // Only the table reads the level event; a lobby would count it as a level-up.
    if (table && player.session) {
      player.session.send('LP', { clp: bonus > 0 ? 100 : clp, cli: level, bonus });
    }
  }
}

function isBetterHand(hand, stored) {
  if (!stored) return true;
  let old;
  try {
    old = JSON.parse(stored).map(cards.parseCard);
  } catch {
    return true;
  }
  if (old.length !== 3 || old.some((c) => !c)) return true;
  return cards.compareHands(hand, old) > 0;
}

module.exports = { Progress };
