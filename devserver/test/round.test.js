'use strict';
// The rules of a round, driven directly on a small stand-in for the table.
const test = require('node:test');
const assert = require('node:assert');
const { Round } = require('../src/round');
const { Rng } = require('../src/rng');
const { parseCard } = require('../src/cards');

class FakeTable {
  constructor(chips, { boot = 100, potLimit = 100 * 1024, maxBet = 100 * 128, mode = 'N' } = {}) {
    this.mode = mode;
    this.boot = boot;
    this.potLimit = potLimit;
    this.maxBet = maxBet;
    this.maxBlinds = 4;
    this.lastStarter = -1;
    this.turnTimer = 20;
    this.seats = new Array(5).fill(null);
    this.events = [];
    this.private = [];
    this.pending = [];
    this.anomalies = [];
    this.over = null;
    this.ctx = { rng: new Rng(3), clock: { cancel: (h) => h && (h.cancelled = true) } };
    this.players = chips.map((c, i) => ({ id: `p${i}`, name: `P${i}`, chips: c, isRobot: false, rtype: 'N' }));
    this.players.forEach((p, i) => { this.seats[i] = p; });
    this.round = new Round(this, this.players.map((player, index) => ({ player, index })));
  }

  broadcast(en, data) {
    this.events.push({ en, data });
  }
  sendTo(player, en, data) {
    this.private.push({ to: player.id, en, data });
  }
  addChips(player, delta, outside = false) {
    player.chips += delta;
    if (outside) this.round.outside += delta;
  }
  timer(ms, fn) {
    const h = { ms, fn, cancelled: false };
    this.pending.push(h);
    return h;
  }
  // Runs the oldest live timer (the deal, then the first turn, then a turn timeout ...).
  fire() {
    const h = this.pending.find((t) => !t.cancelled);
    assert.ok(h, 'no timer pending');
    h.cancelled = true;
    h.fn();
  }
  roundOver(round, result) {
    this.over = result;
  }
  last(en) {
    return [...this.events].reverse().find((e) => e.en === en);
  }
  state(i) {
    return this.round.states[i];
  }
  // Starts and deals, then gives the listed hands ("K-14- L-13- C-12-" per seat).
  begin(hands) {
    this.round.start();
    this.fire(); // deal
    hands.forEach((h, i) => { this.state(i).cards = h.split(' ').map(parseCard); });
    this.fire(); // first turn
  }
  play(i, m = {}) {
    return this.round.move(this.state(i), { double: false, pack: false, show: false, sideShow: false, ...m });
  }
}

const STRONG = 'K-14- L-14- C-14-';
const WEAK = 'K-2- L-5- C-9-';
const MIDDLE = 'K-9- L-9- C-3-';

function total(t) {
  return t.players.reduce((s, p) => s + p.chips, 0);
}

test('blind pays the stake, seen twice, a double doubles it; the show pays the pot to the better hand', () => {
  const t = new FakeTable([10000, 10000, 10000]);
  const before = total(t);
  t.begin([WEAK, STRONG, MIDDLE]);
  assert.deepStrictEqual(t.last('CB').data, { bv: 100, seatNumbers: [1, 2, 3] });
  assert.strictEqual(t.last('PT').data.nturn, 1);
  assert.strictEqual(t.play(0), null); // blind: 100
  assert.strictEqual(t.last('PT').data.chips, 100);
  assert.strictEqual(t.round.see(t.state(1)), null);
  assert.deepStrictEqual(t.private.at(-1), { to: 'p1', en: 'SHOW_CARD', data: { sno: 2, card: STRONG.split(' ') } });
  assert.deepStrictEqual(t.last('SHOW_CARD_INFO').data, { sno: 2, chal: true });
  assert.strictEqual(t.play(1), null); // seen: 200
  assert.strictEqual(t.play(2, { double: true }), null); // blind doubled: 200, stake 200
  assert.strictEqual(t.last('PT').data.chips, 200);
  assert.strictEqual(t.play(0, { pack: true }), null);
  assert.deepStrictEqual(t.last('PACK').data, { sno: 1, pack: true });
  const flags = t.last('PT').data.nextUserFlags;
  assert.deepStrictEqual(flags, { chips: 400, blind: false, chal: true, show: true, side_show: false });
  assert.strictEqual(t.play(1, { show: true }), null); // 400
  const win = t.last('WIN').data;
  assert.strictEqual(win.wChips, 300 + 100 + 200 + 200 + 400);
  assert.deepStrictEqual(win.wInfo, [{ sno: 2, id: 'p1', un: 'P1', rtype: 'N', type: 'T' }]);
  assert.deepStrictEqual(win.allUserInfo.map((u) => u.sno), [2, 3]);
  assert.strictEqual(total(t), before);
  assert.strictEqual(t.over.chipsAtEnd, t.over.chipsAtStart);
});

test('moves that break the rules are refused and change nothing', () => {
  const t = new FakeTable([10000, 10000, 250]);
  t.begin([WEAK, STRONG, MIDDLE]);
  const cases = [
    [1, {}, 'not your turn'],
    [0, { show: true }, 'show needs exactly two players'],
    [0, { sideShow: true }, 'side show not allowed'],
    [0, { show: true, sideShow: true }, 'one move at a time'],
  ];
  for (const [who, m, error] of cases) assert.strictEqual(t.play(who, m), error);
  assert.strictEqual(t.round.pot, 300);
  t.play(0);
  t.round.see(t.state(1));
  assert.strictEqual(t.play(1, { sideShow: true }), 'side show not allowed', 'the previous player is blind');
  t.play(1);
  t.round.see(t.state(2));
  assert.strictEqual(t.play(2), 'not enough chips', '150 left after the boot, a seen move costs 200');
});

test('side show with the previous seen player: accepted, the weaker hand packs; declined, nobody does', () => {
  for (const accepted of [true, false]) {
    const t = new FakeTable([10000, 10000, 10000]);
    t.begin([MIDDLE, STRONG, WEAK]);
    t.play(0);
    t.round.see(t.state(1));
    t.play(1);
    t.round.see(t.state(2));
    assert.strictEqual(t.last('PT').data.nturn, 3);
    assert.strictEqual(t.play(2, { sideShow: true }), null);
    assert.deepStrictEqual(t.last('SIDE_SHOW_REQUEST').data, { cturn: 3, ssturn: 2 });
    assert.strictEqual(t.round.answerSideShow(t.state(0), true), 'no side show asked of you');
    assert.strictEqual(t.round.answerSideShow(t.state(1), accepted), null);
    assert.deepStrictEqual(t.last('SIDE_SHOW_REQUEST_PROCESS').data, { sno: 2, isSideShowAccepted: accepted });
    const pt = t.last('PT').data;
    assert.strictEqual(pt.nturn, 1);
    assert.strictEqual(pt.chips, 200);
    assert.strictEqual(pt.isSideShowProcess, true);
    assert.strictEqual(pt.isSideShowAccepted, accepted);
    assert.strictEqual(pt.side_show, accepted);
    if (accepted) {
      assert.strictEqual(pt.pack, true, 'the requester had the weaker hand');
      assert.strictEqual(t.state(2).active, false);
      const shown = t.private.filter((p) => p.en === 'SIDE_SHOW_CARD');
      assert.deepStrictEqual(shown.map((p) => [p.to, p.data.sno]), [['p2', 2], ['p1', 3]]);
    } else {
      assert.strictEqual(pt.pack, false);
      assert.strictEqual(t.round.active().length, 3);
    }
  }
});

test('the pot limit forces a show of everyone still in', () => {
  const t = new FakeTable([100000, 100000, 100000], { potLimit: 1000 });
  t.begin([WEAK, MIDDLE, STRONG]);
  t.play(0);
  t.play(1);
  t.play(2); // pot 600
  t.play(0, { double: true }); // 200 more: 800
  assert.ok(!t.last('WIN'));
  t.play(1); // 200: 1000, the limit
  const win = t.last('WIN').data;
  assert.deepStrictEqual(win.allUserInfo.map((u) => u.sno), [1, 2, 3]);
  assert.strictEqual(win.wInfo[0].sno, 3);
  assert.strictEqual(win.wChips, 1000);
});

test('a double over the chaal limit is refused; a blind player is made to see after the maximum blinds', () => {
  const t = new FakeTable([100000, 100000], { maxBet: 300 });
  t.begin([WEAK, MIDDLE]);
  assert.strictEqual(t.play(0, { double: true }), null, '200 is within the limit');
  t.round.see(t.state(1));
  assert.strictEqual(t.play(1, { double: true }), 'over the chaal limit', 'seen at stake 200 doubled is 800');
  assert.strictEqual(t.play(1), null, 'a plain chaal is capped at the limit');
  assert.strictEqual(t.last('PT').data.chips, 300);
  for (let i = 0; i < 3; i++) {
    assert.strictEqual(t.play(0), null);
    assert.strictEqual(t.play(1), null);
  }
  assert.strictEqual(t.state(0).blindCount, 4);
  assert.strictEqual(t.state(0).seen, true, 'seen on the turn after the fourth blind');
  assert.deepStrictEqual(t.private.filter((p) => p.to === 'p0').map((p) => p.en), ['SHOW_CARD']);
});

test('a player who lets the turn timer run out is packed; the last one left wins without a show', () => {
  const t = new FakeTable([10000, 10000]);
  const before = total(t);
  t.begin([STRONG, WEAK]);
  t.fire(); // seat 1's turn timer
  assert.deepStrictEqual(t.last('PACK').data, { sno: 1, pack: true });
  const win = t.last('WIN').data;
  assert.deepStrictEqual(win.allUserInfo, [{ sno: 2, id: 'p1', un: 'P1' }]);
  assert.strictEqual(win.wInfo[0].type, undefined);
  assert.strictEqual(win.wChips, 200);
  assert.strictEqual(total(t), before);
});

test('a leaver on turn hands the turn on and leaves the chips paid in the pot', () => {
  const t = new FakeTable([10000, 10000, 10000]);
  t.begin([WEAK, STRONG, MIDDLE]);
  t.play(0);
  const leaver = t.players[1];
  t.round.leave(t.state(1));
  leaver.chips = 0; // gone with the player: the books use the chips at the moment of leaving
  assert.strictEqual(t.last('PT').data.nturn, 3);
  assert.strictEqual(t.last('PT').data.cturn, 2);
  t.play(2);
  t.play(0, { show: true });
  assert.strictEqual(t.last('WIN').data.wChips, 300 + 100 + 100 + 100);
  assert.strictEqual(t.over.chipsAtEnd, t.over.chipsAtStart);
});

test('a side show whose asked player leaves ends declined, its payment announced once', () => {
  const t = new FakeTable([10000, 10000, 10000]);
  t.begin([MIDDLE, STRONG, WEAK]);
  t.play(0);
  t.round.see(t.state(1));
  t.play(1);
  t.round.see(t.state(2));
  t.play(2, { sideShow: true });
  t.round.leave(t.state(1));
  const pt = t.last('PT').data;
  assert.deepStrictEqual([pt.cturn, pt.chips, pt.isSideShowProcess, pt.isSideShowAccepted, pt.nturn], [3, 200, true, false, 1]);
  const announced = t.events.filter((e) => e.en === 'PT').reduce((sum, e) => sum + e.data.chips, 0);
  assert.strictEqual(announced + 300, t.round.pot, 'every chip in the pot was announced');
  assert.strictEqual(t.round.answerSideShow(t.state(1), true), 'no side show asked of you');
});

test('in a tournament a player short of chips borrows from the dealer, all show, and a winner pays back twice', () => {
  for (const [hands, borrowerWins] of [[[WEAK, STRONG], true], [[STRONG, WEAK], false]]) {
    const t = new FakeTable([1000, 150], { mode: 'T' });
    t.begin(hands);
    t.play(0); // 100; seat 2 has 50 left for a move of 100
    const win = t.last('WIN').data;
    assert.deepStrictEqual(win.allUserInfo.map((u) => u.sno), [1, 2]);
    assert.strictEqual(win.wChips, 400);
    assert.deepStrictEqual(t.players.map((p) => p.chips), borrowerWins ? [800, 400 - 100] : [800 + 400, 0]);
    assert.strictEqual(t.over.chipsAtEnd - t.over.outside, t.over.chipsAtStart, 'the loan and its repayment are booked apart');
  }
});
