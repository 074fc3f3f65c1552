'use strict';
// Whole rounds between scripted people at a private table, checked from what the wire says.
const test = require('node:test');
const assert = require('node:assert');
const { start, Client, guest, control } = require('./support');
const { compareHands, parseCard } = require('../src/cards');

const move = (m = {}) => ({ doubleBet: false, pack: false, show: false, side_show: false, roomId: 'r', sno: 0, uid: 'u', ...m });
const hand = (texts) => texts.map(parseCard);
// An hour (90 s at the tests' speed): no turn times out while a test waits for something else.
const NO_TIMEOUT = { turnTimer: 3600 };

async function privateTable(server, names, chips) {
  const clients = [];
  for (const n of names) clients.push(await guest(server, n));
  if (chips) for (const c of clients) await control(server, { action: 'setChips', uid: c.uid, chips });
  const room = await clients[0].request('PRR', { bv: 100, maxUser: 5 });
  assert.ok(!room.err, room.msg);
  for (const c of clients.slice(1)) {
    const joined = await c.request('JRB', { roomId: room.data._id, isSubscribe: true });
    assert.ok(!joined.err, joined.msg);
  }
  // The second person's arrival starts the countdown, after the answer to the join.
  await clients[1].next('GS');
  const order = clients[1].arrivals;
  assert.ok(order.indexOf('JRB') < order.indexOf('GS'), 'the seat is answered before the round is announced');
  return clients;
}

// Follows one round from the boot to the result through one member's eyes, and checks that every
// chip paid is in the pot and every member's chips add up.
class Books {
  constructor(clients) {
    this.clients = clients;
    this.paid = new Map();
  }

  async boot() {
    const cb = await this.clients[0].next('CB');
    this.seats = cb.data.seatNumbers;
    this.bv = cb.data.bv;
    this.pot = this.bv * this.seats.length;
    for (const s of this.seats) this.paid.set(s, this.bv);
    await this.clients[0].next('TC');
    return this.turn();
  }

  async turn() {
    const pt = await this.clients[0].next('PT');
    if (pt.data.cturn > 0 && pt.data.chips > 0) {
      this.pot += pt.data.chips;
      this.paid.set(pt.data.cturn, this.paid.get(pt.data.cturn) + pt.data.chips);
    }
    assert.strictEqual(pt.data.tchips, this.pot, 'the pot announced is what was paid in');
    return pt.data;
  }

  async result(chipsBefore) {
    const win = (await this.clients[0].next('WIN')).data;
    assert.strictEqual(win.wChips, this.pot);
    const winner = win.wInfo[0].sno;
    for (const [i, c] of this.clients.entries()) {
      const seat = i + 1;
      if (!this.seats.includes(seat) || c.left) continue;
      const expected = chipsBefore[i] - this.paid.get(seat) + (seat === winner ? win.wChips : 0);
      const uc = await c.next('UC', (m) => m.data.chips === expected).catch(() => null);
      assert.ok(uc, `seat ${seat} ends with ${expected} chips`);
    }
    return win;
  }
}

test('three people play blind, seen, double, side shows declined and accepted, pack', async (t) => {
  const server = await start({ settings: NO_TIMEOUT });
  t.after(() => server.close());
  const clients = await privateTable(server, ['Ana', 'Ben', 'Cas']);
  t.after(() => clients.forEach((c) => c.close()));
  const [a, b, c] = clients;
  const before = [];
  for (const x of clients) before.push((await x.request('GUI', { uid: x.uid })).data.chips);
  const books = new Books(clients);
  let pt = await books.boot();
  assert.strictEqual(pt.nturn, 1);
  assert.deepStrictEqual(pt.nextUserFlags, { chips: 100, blind: true, chal: false, show: false, side_show: false });

  assert.strictEqual((await b.request('SM', move())).err, true, 'not B\'s turn');
  assert.strictEqual((await a.request('SM', move({ show: 'true' }))).err, true, 'show with three players');
  assert.ok(!(await a.request('SM', move())).err);
  pt = await books.turn();
  assert.deepStrictEqual([pt.cturn, pt.chips, pt.nturn, pt.blind], [1, 100, 2, true]);

  const bCards = (await b.request('SHOW_CARD', {})).data;
  assert.strictEqual(bCards.card.length, 3);
  assert.deepStrictEqual((await a.next('SHOW_CARD_INFO')).data, { sno: 2, chal: true });
  assert.ok(!(await b.request('SM', move())).err);
  pt = await books.turn();
  assert.deepStrictEqual([pt.chips, pt.nturn], [200, 3]);

  const cCards = (await c.request('SHOW_CARD', {})).data;
  assert.ok(!(await c.request('SM', move({ side_show: 'true' }))).err);
  assert.deepStrictEqual((await b.next('SIDE_SHOW_REQUEST')).data, { cturn: 3, ssturn: 2 });
  assert.strictEqual((await a.request('SIDE_SHOW_REQUEST_PROCESS', { isSideShowAccepted: 'true', sno: 1 })).err, true);
  b.send('SIDE_SHOW_REQUEST_PROCESS', { isSideShowAccepted: 'false', roomId: 'r', sno: 2, uid: b.uid });
  assert.deepStrictEqual((await c.next('SIDE_SHOW_REQUEST_PROCESS')).data, { sno: 2, isSideShowAccepted: false });
  pt = await books.turn();
  assert.deepStrictEqual([pt.isSideShowProcess, pt.isSideShowAccepted, pt.side_show, pt.chips, pt.nturn], [true, false, false, 200, 1]);
  const last = (await c.request('GLM', { msc: 2, roomId: 'r', ts: '' })).data.ms;
  assert.deepStrictEqual(last, [{ cturn: 1, ms: 'chaal' }, { cturn: 2, ms: 'side show' }]);

  assert.ok(!(await a.request('SM', move({ doubleBet: 'true' }))).err);
  pt = await books.turn();
  assert.deepStrictEqual([pt.chips, pt.nextUserFlags.chips], [200, 400], 'blind doubled to 200; seen pays 400');
  assert.strictEqual((await b.request('SM', move({ side_show: 'true' }))).err, true, 'the previous player is blind');
  assert.ok(!(await b.request('SM', move())).err);
  await books.turn();

  assert.ok(!(await c.request('SM', move({ side_show: 'true' }))).err);
  await b.next('SIDE_SHOW_REQUEST');
  b.send('SIDE_SHOW_REQUEST_PROCESS', { isSideShowAccepted: 'true', roomId: 'r', sno: 2, uid: b.uid });
  const bSees = (await b.next('SIDE_SHOW_CARD')).data;
  const cSees = (await c.next('SIDE_SHOW_CARD')).data;
  assert.deepStrictEqual([bSees.sno, bSees.card], [3, cCards.card]);
  assert.deepStrictEqual([cSees.sno, cSees.card], [2, bCards.card]);
  pt = await books.turn();
  const cLost = compareHands(hand(cCards.card), hand(bCards.card)) < 0;
  assert.deepStrictEqual([pt.side_show, pt.pack, pt.nturn], [true, cLost, 1]);
  await a.next('PACK', (m) => m.data.sno === (cLost ? 3 : 2));

  assert.ok(!(await a.request('SM', move({ pack: 'true' }))).err);
  await books.turn();
  const win = await books.result(before);
  assert.strictEqual(win.wInfo[0].sno, cLost ? 2 : 3);
  assert.strictEqual(win.allUserInfo.length, 1, 'won because the others packed: no cards shown');

  const level = (await a.next('LP')).data;
  assert.ok(level.clp > 0 && level.clp < 100 && Number.isInteger(level.cli), JSON.stringify(level));
  const again = new Client(server.url);
  t.after(() => again.close());
  const best = (await again.signUp({ name: 'Ana', device: a.device })).data.hcard;
  assert.strictEqual(best.length, 3, 'the best hand dealt so far is kept');
  assert.ok(best.every((c) => parseCard(c)));
});

test('a show, then a round that the pot limit ends', async (t) => {
  const server = await start({ settings: NO_TIMEOUT });
  t.after(() => server.close());
  const clients = await privateTable(server, ['Dan', 'Eve'], 10 ** 7);
  t.after(() => clients.forEach((c) => c.close()));
  const [d, e] = clients;
  let before = [10 ** 7, 10 ** 7];
  let books = new Books(clients);
  await books.boot();
  d.send('SM', move());
  await books.turn();
  const eCards = (await e.request('SHOW_CARD', {})).data.card;
  e.send('SM', move({ show: 'true' }));
  await books.turn();
  let win = await books.result(before);
  const dCards = win.allUserInfo.find((u) => u.sno === 1).card;
  assert.deepStrictEqual(win.allUserInfo.find((u) => u.sno === 2).card, eCards);
  assert.strictEqual(win.wInfo[0].sno, compareHands(hand(dCards), hand(eCards)) > 0 ? 1 : 2);
  assert.ok(['T', 'PS', 'S', 'C', 'P', 'H'].includes(win.wInfo[0].type));

  before = [];
  for (const x of clients) before.push((await x.request('GUI', { uid: x.uid })).data.chips);
  books = new Books(clients);
  let pt = await books.boot();
  for (const x of clients) await x.request('SHOW_CARD', {});
  let moves = 0;
  while (pt.nturn > 0) {
    const who = clients[pt.nturn - 1];
    const canDouble = pt.nextUserFlags.chips * 2 <= 12800;
    who.send('SM', move({ doubleBet: String(canDouble) }));
    pt = await books.turn();
    moves++;
  }
  assert.ok(books.pot >= 100 * 1024, `pot ${books.pot} reached the limit after ${moves} moves`);
  win = await books.result(before);
  assert.strictEqual(win.allUserInfo.length, 2, 'both hands shown');
});

test('the turn timer packs a silent player, and a leaver\'s chips stay in the pot', async (t) => {
  const server = await start({ settings: NO_TIMEOUT });
  t.after(() => server.close());
  const clients = await privateTable(server, ['Fay', 'Gus', 'Hal']);
  t.after(() => clients.forEach((c) => c.close()));
  const [f, g, h] = clients;
  const before = [];
  for (const x of clients) before.push((await x.request('GUI', { uid: x.uid })).data.chips);
  const books = new Books([h, f, g]);
  books.clients = [h];
  await books.boot();
  assert.deepStrictEqual((await control(server, { action: 'expireTurn', uid: f.uid })).body, { ok: true }); // seat 1 said nothing
  let pt = await books.turn();
  assert.deepStrictEqual([pt.cturn, pt.pack, pt.nturn], [1, true, 2]);
  assert.deepStrictEqual((await h.next('PACK')).data, { sno: 1, pack: true });
  g.close();
  const ru = (await h.next('RU')).data;
  assert.deepStrictEqual([ru.sno, ru.id], [2, g.uid]);
  pt = await books.turn();
  assert.deepStrictEqual([pt.cturn, pt.pack, pt.nturn], [2, true, 0]);
  const win = (await h.next('WIN')).data;
  assert.deepStrictEqual([win.wInfo[0].sno, win.wChips], [3, 300]);
  await h.next('UC', (m) => m.data.chips === before[2] - 100 + 300);
});

test('a seat reply carries the turn timer in milliseconds, and the server packs a silent player after it', async (t) => {
  const server = await start({ speed: 40, settings: { turnTimer: 2 } });
  t.after(() => server.close());
  const a = await guest(server, 'Ida');
  const b = await guest(server, 'Jon');
  t.after(() => [a, b].forEach((c) => c.close()));
  const room = (await a.request('PRR', { bv: 100, maxUser: 5 })).data;
  const watching = (await b.request('JRB', { roomId: room._id, isSubscribe: false })).data;
  const seat = (await b.request('SR', { isJoinPlay: true, isJoinRoom: true, sno: 2 })).data;
  const grp = (await a.request('GRP', {})).data;
  for (const [what, property] of [['PRR', room.property], ['JRB', watching.property], ['SR', seat.property], ['GRP', grp]]) {
    assert.strictEqual(property.turnTimer, 2000, what);
  }
  assert.strictEqual((await a.next('GS')).data.timeToStart, 5000 / 40, 'the countdown is the real wait in milliseconds');
  await a.next('PT', (m) => m.data.nturn === 1);
  const pt = await a.next('PT', (m) => m.data.cturn === 1);
  assert.deepStrictEqual([pt.data.pack, pt.data.nturn], [true, 0], 'nobody moved: the turn timer packed seat 1');
});
