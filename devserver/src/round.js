'use strict';
// One round at a table: boot, deal, turns, side shows, shows and the result. Every rule is decided
// here; the table only passes players in and events out.
//
// Amounts: the stake starts at the boot. A blind player pays the stake, a seen player twice the
// stake; a doubled move pays twice that and doubles the stake. The pot limit forces a show of
// everyone still in; the maximum number of blind bets forces a blind player to see.
const cards = require('./cards');
const robots = require('./robots');

class Round {
  constructor(table, participants) {
    this.table = table;
    this.ctx = table.ctx;
    this.rng = table.ctx.rng;
    this.stake = table.boot;
    this.pot = 0;
    this.phase = 'boot';
    this.turn = -1;
    this.sideShow = null;
    this.turnTimer = null;
    this.onTimeout = null;
    this.robotTimer = null;
    this.states = participants.map(({ player, index }) => ({
      player, index, active: true, seen: false, blindCount: 0, cards: [], paid: 0, left: false,
    }));
    this.chipsAtStart = this.states.reduce((sum, s) => sum + s.player.chips, 0);
    this.chipsOfLeavers = 0;
    this.outside = 0;
    this.moves = []; // {cturn: seat index, ms: what was done}, for "GLM"
  }

  get seatNumbers() {
    return this.states.map((s) => s.index + 1);
  }

  state(player) {
    return this.states.find((s) => s.player === player) || null;
  }

  active() {
    return this.states.filter((s) => s.active);
  }

  // Active player after (or, with step -1, before) seat `index` in seat order.
  neighbour(index, step) {
    const n = this.table.seats.length;
    for (let k = 1; k <= n; k++) {
      const i = (((index + step * k) % n) + n) % n;
      const s = this.states.find((st) => st.index === i && st.active);
      if (s) return s;
    }
    return null;
  }

  pay(state, amount) {
    this.table.addChips(state.player, -amount);
    state.paid += amount;
    this.pot += amount;
  }

  start() {
    for (const s of this.states) this.pay(s, this.table.boot);
    this.table.broadcast('CB', { bv: this.table.boot, seatNumbers: this.seatNumbers });
    this.timer(1000, () => this.deal());
  }

  deal() {
    const deck = this.rng.shuffle(cards.newDeck());
    for (let c = 0; c < 3; c++) for (const s of this.states) s.cards.push(deck.pop());
    this.useScriptedHands(deck);
    this.table.broadcast('TC', { cardSentSeatNumber: this.seatNumbers });
    this.phase = 'betting';
    this.timer(2000 + 180 * 3 * this.states.length, () => {
      // The first turn moves round the table from one round to the next.
      const first = this.neighbour(this.table.lastStarter, 1);
      if (!first) return;
      this.table.lastStarter = first.index;
      this.giveTurn(first, { cturn: 0, chips: 0 });
    });
  }

  // Test mode: hands the control endpoint chose for seats of this round; the others are redealt
  // from what is left, so no card is dealt twice.
  useScriptedHands(deck) {
    const scripted = this.table.scriptedHands;
    if (!scripted) return;
    this.table.scriptedHands = null;
    const taken = new Set(Object.values(scripted).flat().map(cards.cardText));
    const rest = [...deck, ...this.states.flatMap((s) => s.cards)].filter((c) => !taken.has(cards.cardText(c)));
    for (const s of this.states) {
      const hand = scripted[s.index + 1];
      s.cards = hand ? hand.map((c) => ({ ...c })) : [rest.pop(), rest.pop(), rest.pop()];
    }
  }

  // What a plain move costs; never more than the chaal limit.
  amountFor(state) {
    return Math.min(state.seen ? this.stake * 2 : this.stake, this.table.maxBet);
  }

  canSideShow(state) {
    if (!state.seen || this.active().length <= 2) return false;
    const previous = this.neighbour(state.index, -1);
    return !!previous && previous.seen;
  }

  flagsFor(state) {
    return {
      chips: this.amountFor(state),
      blind: !state.seen,
      chal: state.seen,
      show: this.active().length === 2,
      side_show: this.canSideShow(state),
    };
  }

  // Announces the move of `acted` fields and hands the turn to `next`.
  giveTurn(next, fields) {
    this.clearTurnTimers();
    this.turn = next.index;
    if (!next.seen && next.blindCount >= this.table.maxBlinds) this.see(next);
    const event = {
      tchips: this.pot, chips: 0, pack: false, side_show: false, isSideShowProcess: false,
      isSideShowAccepted: false, ...fields, nturn: next.index + 1, nextUserFlags: this.flagsFor(next),
    };
    this.table.broadcast('PT', event);
    if (this.table.mode === 'T' && next.player.chips < this.amountFor(next)) {
      this.forceShow(next);
      return;
    }
    this.startTurnTimer(() => this.fold(next));
    if (next.player.isRobot) this.robotTimer = this.timer(robots.thinkingTime(this.rng), () => this.robotTurn(next));
  }

  // The turn event of a move that ends the round (nobody is next).
  announceLast(fields) {
    this.table.broadcast('PT', {
      tchips: this.pot, chips: 0, pack: false, side_show: false, isSideShowProcess: false,
      isSideShowAccepted: false, ...fields, nturn: 0,
    });
  }

  see(state) {
    if (!state.active || this.phase === 'boot' || this.phase === 'over' || state.cards.length < 3) {
      return 'no cards to see';
    }
    state.seen = true;
    this.table.sendTo(state.player, 'SHOW_CARD', { sno: state.index + 1, card: state.cards.map(cards.cardText) });
    this.table.broadcast('SHOW_CARD_INFO', { sno: state.index + 1, chal: true });
    return null;
  }

  // Returns null when the move was made, else the reason it was refused. `accepted` runs once the
  // move is known to be legal, before anything is announced.
  move(state, m, accepted = () => {}) {
    if (this.phase !== 'betting' || this.turn !== state.index || !state.active) return 'not your turn';
    if (m.pack) {
      accepted();
      this.fold(state);
      return null;
    }
    if ([m.show, m.sideShow].filter(Boolean).length > 1) return 'one move at a time';
    const amount = this.amountFor(state) * (m.double ? 2 : 1);
    if (m.double && amount > this.table.maxBet) return 'over the chaal limit';
    if (m.show && this.active().length !== 2) return 'show needs exactly two players';
    if (m.sideShow && !this.canSideShow(state)) return 'side show not allowed';
    if (amount > state.player.chips) return 'not enough chips';
    accepted();
    this.clearTurnTimers();
    const plain = `${state.seen ? 'chaal' : 'blind'}${m.double ? ' x2' : ''}`;
    this.record(state, m.show ? 'show' : m.sideShow ? 'side show' : plain);
    this.pay(state, amount);
    if (m.double) this.stake *= 2;
    if (!state.seen) state.blindCount++;
    const acted = { cturn: state.index + 1, chips: amount, blind: !state.seen };
    if (m.show) {
      this.announceLast(acted);
      this.showdown(this.active());
    } else if (m.sideShow) {
      this.askSideShow(state, this.neighbour(state.index, -1), amount);
    } else if (this.pot >= this.table.potLimit) {
      this.announceLast(acted);
      this.showdown(this.active());
    } else {
      this.giveTurn(this.neighbour(state.index, 1), acted);
    }
    return null;
  }

  record(state, ms) {
    this.moves.push({ cturn: state.index, ms });
  }

  askSideShow(requester, partner, amount) {
    this.phase = 'sideshow';
    this.sideShow = { requester, partner, amount };
    this.table.broadcast('SIDE_SHOW_REQUEST', { cturn: requester.index + 1, ssturn: partner.index + 1 });
    this.startTurnTimer(() => this.answerSideShow(partner, false));
    if (partner.player.isRobot) {
      this.robotTimer = this.timer(robots.thinkingTime(this.rng), () =>
        this.answerSideShow(partner, robots.acceptsSideShow(this.rng, partner.cards)));
    }
  }

  answerSideShow(state, accepted) {
    const pending = this.sideShow;
    if (this.phase !== 'sideshow' || !pending || pending.partner !== state) return 'no side show asked of you';
    this.clearTurnTimers();
    this.sideShow = null;
    this.phase = 'betting';
    const { requester, partner, amount } = pending;
    this.table.broadcast('SIDE_SHOW_REQUEST_PROCESS', { sno: partner.index + 1, isSideShowAccepted: accepted });
    const fields = {
      cturn: requester.index + 1, chips: amount, blind: false, isSideShowProcess: true, isSideShowAccepted: accepted,
    };
    if (accepted) {
      this.table.sendTo(requester.player, 'SIDE_SHOW_CARD', {
        sno: partner.index + 1, card: partner.cards.map(cards.cardText),
      });
      this.table.sendTo(partner.player, 'SIDE_SHOW_CARD', {
        sno: requester.index + 1, card: requester.cards.map(cards.cardText),
      });
      const loser = cards.compareHands(requester.cards, partner.cards) > 0 ? partner : requester;
      loser.active = false;
      this.table.broadcast('PACK', { sno: loser.index + 1, pack: true });
      Object.assign(fields, { side_show: true, pack: loser === requester });
    }
    this.giveTurn(this.neighbour(requester.index, 1), fields);
    return null;
  }

  // A pack, by choice or by the turn timer.
  fold(state) {
    if (!state.active || this.phase === 'over') return;
    state.active = false;
    this.record(state, 'pack');
    this.table.broadcast('PACK', { sno: state.index + 1, pack: true });
    this.afterDeparture(state, { cturn: state.index + 1, pack: true, blind: !state.seen });
  }

  // A player left the table during the round; the table has already announced it.
  leave(state) {
    if (state.left) return;
    state.left = true;
    this.chipsOfLeavers += state.player.chips;
    if (!state.active || this.phase === 'over') return;
    state.active = false;
    this.afterDeparture(state, { cturn: state.index + 1, pack: true });
  }

  // After a pack or a leave: the result when one player is left, else the turn goes on. A side
  // show that loses its asker or its asked player ends unanswered, and its payment is announced.
  afterDeparture(state, fields) {
    const remaining = this.active();
    if (this.phase === 'boot' && remaining.length >= 2) return;
    const pending = this.sideShow;
    let announce = fields;
    let from = state;
    if (pending && (pending.partner === state || pending.requester === state)) {
      this.clearTurnTimers();
      this.sideShow = null;
      this.phase = 'betting';
      from = pending.requester;
      announce = pending.partner === state
        ? { cturn: from.index + 1, chips: pending.amount, blind: false, isSideShowProcess: true, isSideShowAccepted: false }
        : { ...fields, chips: pending.amount };
    } else if (pending) {
      return; // the side show is still being answered; the turn does not move
    }
    if (remaining.length <= 1) {
      this.clearTurnTimers();
      this.announceLast(announce);
      this.finish(remaining[0] || null, null);
    } else if (from !== state || this.turn === state.index) {
      this.giveTurn(this.neighbour(from.index, 1), announce);
    } else {
      // Out of turn: the others learn of it without the turn moving.
      const current = this.states.find((s) => s.index === this.turn && s.active);
      if (current) {
        this.table.broadcast('PT', {
          tchips: this.pot, chips: 0, side_show: false, isSideShowProcess: false, isSideShowAccepted: false,
          ...fields, nturn: current.index + 1, nextUserFlags: this.flagsFor(current),
        });
      }
    }
  }

  // Tournament: a player who cannot pay the next move borrows the rest from the dealer and
  // everyone still in shows; a winning borrower pays the dealer back twice the loan.
  forceShow(state) {
    const amount = this.amountFor(state);
    state.loan = amount - state.player.chips;
    this.table.addChips(state.player, state.loan, true);
    this.pay(state, amount);
    this.announceLast({ cturn: state.index + 1, chips: amount, blind: !state.seen });
    this.showdown(this.active());
  }

  showdown(contenders) {
    let best = contenders[0];
    for (const s of contenders.slice(1)) if (cards.compareHands(s.cards, best.cards) > 0) best = s;
    this.finish(best, contenders);
  }

  finish(winner, revealed) {
    if (this.phase === 'over') return;
    this.phase = 'over';
    this.clearTurnTimers();
    const pot = this.pot;
    if (winner) {
      this.table.addChips(winner.player, pot);
      this.pot = 0;
      if (winner.loan) this.table.addChips(winner.player, -Math.min(2 * winner.loan, winner.player.chips), true);
      const hand = cards.evaluate(winner.cards).type;
      const entry = (s) => ({ sno: s.index + 1, id: s.player.id, un: s.player.name });
      const info = { ...entry(winner), rtype: winner.player.rtype };
      if (revealed) info.type = hand;
      this.table.broadcast('WIN', {
        allUserInfo: revealed
          ? revealed.map((s) => ({ ...entry(s), card: s.cards.map(cards.cardText) }))
          : [entry(winner)],
        wChips: pot,
        crown_seat: winner.index + 1,
        wInfo: [info],
      });
    }
    const chipsAtEnd = this.states.reduce((sum, s) => sum + (s.left ? 0 : s.player.chips), 0) + this.chipsOfLeavers;
    this.table.roundOver(this, {
      winner, pot, chipsAtStart: this.chipsAtStart, chipsAtEnd, potLeft: this.pot, outside: this.outside,
    });
  }

  robotTurn(state) {
    if (this.phase !== 'betting' || this.turn !== state.index || !state.active) return;
    const view = {
      seen: state.seen, blindCount: state.blindCount, cards: state.cards, amount: this.amountFor(state),
      chips: state.player.chips, activeCount: this.active().length, canSideShow: this.canSideShow(state),
      canDouble: this.amountFor(state) * 2 <= this.table.maxBet, pot: this.pot, potLimit: this.table.potLimit,
    };
    const choice = robots.decide(this.rng, view);
    if (choice.see) {
      this.see(state);
      this.robotTimer = this.timer(robots.thinkingTime(this.rng) / 2, () => this.robotTurn(state));
      return;
    }
    const refused = this.move(state, choice.move);
    if (refused !== null) {
      // A robot only chooses legal moves; keep any slip visible to the tests, then fold.
      this.table.anomalies.push(`robot move refused: ${refused}`);
      this.fold(state);
    }
  }

  startTurnTimer(onTimeout) {
    this.onTimeout = onTimeout;
    this.turnTimer = this.timer(this.table.turnTimer * 1000, onTimeout);
  }

  // Test mode: what the running turn timer would do, done now. False when none runs.
  expireTurn() {
    const onTimeout = this.turnTimer && this.onTimeout;
    if (!onTimeout) return false;
    this.clearTurnTimers();
    onTimeout();
    return true;
  }

  clearTurnTimers() {
    this.ctx.clock.cancel(this.turnTimer);
    this.ctx.clock.cancel(this.robotTimer);
    this.turnTimer = null;
    this.robotTimer = null;
    this.onTimeout = null;
  }

  timer(ms, fn) {
    return this.table.timer(ms, () => {
      if (this.table.round === this) fn();
    });
  }

  stop() {
    this.clearTurnTimers();
    this.phase = 'over';
  }
}

module.exports = { Round };
