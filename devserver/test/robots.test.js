'use strict';
// Long runs at public tables with robots: every round's chips add up and nothing goes wrong.
const test = require('node:test');
const assert = require('node:assert');
const { start, guest } = require('./support');
const { Rng } = require('../src/rng');

// A person who plays at once: mostly chaal, sometimes sees, doubles, packs, asks for a show.
function autoPlay(client, seed) {
  const rng = new Rng(seed);
  client.heard = [];
  const move = (m) => ({ doubleBet: 'false', pack: 'false', show: 'false', side_show: 'false', roomId: '', sno: 0, uid: client.uid, ...m });
  client.socket.on('res', () => {
    for (const m of client.inbox.splice(0)) {
      if (m.en === 'PT' && m.data.nturn === client.seat && m.data.nextUserFlags) {
        const f = m.data.nextUserFlags;
        if (rng.chance(0.2)) client.send('SHOW_CARD');
        if (f.show && rng.chance(0.5)) client.send('SM', move({ show: 'true' }));
        else if (rng.chance(0.1)) client.send('SM', move({ pack: 'true' }));
        else client.send('SM', move({ doubleBet: String(rng.chance(0.1)) }));
      } else if (m.en === 'SENDMSG' && m.data.senderId !== client.uid) {
        client.heard.push(m.data.msg);
      } else if (m.en === 'SIDE_SHOW_REQUEST' && m.data.ssturn === client.seat) {
        client.send('SIDE_SHOW_REQUEST_PROCESS', { isSideShowAccepted: String(rng.chance(0.5)), roomId: '', sno: client.seat, uid: client.uid });
      }
    }
  });
}

test('200 rounds with robots without an error, chips conserved in every round', async (t) => {
  const server = await start({ speed: 400, seed: 21 });
  t.after(() => server.close());
  const errors = [];
  const log = console.error;
  console.error = (...a) => errors.push(a.join(' '));
  t.after(() => { console.error = log; });

  const players = [];
  for (let i = 0; i < 3; i++) {
    const p = await guest(server, `Auto${i}`);
    await fetch(`${server.url}/control`, { method: 'POST', body: JSON.stringify({ action: 'setChips', uid: p.uid, chips: 10 ** 8 }) });
    const room = (await p.request('PLAY', { buyin: 0, maxUser: 5, mode: 'N' })).data;
    p.seat = [1, 2, 3, 4, 5].find((s) => room[`u${s}`].id === p.uid);
    autoPlay(p, i + 1);
    players.push(p);
  }
  t.after(() => players.forEach((p) => p.close()));

  const rooms = async () => (await (await fetch(`${server.url}/control/rooms`)).json()).rooms;
  const deadline = Date.now() + 100000;
  let ledgers = [];
  while (Date.now() < deadline) {
    await new Promise((r) => setTimeout(r, 500));
    ledgers = (await rooms()).flatMap((r) => r.ledger);
    if (ledgers.length >= 200) break;
  }
  const all = await rooms();
  assert.ok(ledgers.length >= 200, `only ${ledgers.length} rounds`);
  for (const l of ledgers) {
    assert.strictEqual(l.chipsAtEnd - l.outside, l.chipsAtStart, `round ${l.round}: chips brought in = chips left after the payout`);
    assert.strictEqual(l.potLeft, 0);
    assert.ok(l.winner > 0);
  }
  assert.deepStrictEqual(all.flatMap((r) => r.anomalies), []);
  assert.deepStrictEqual(errors, []);
  assert.ok(players.some((p) => p.heard.length > 0), 'robots say something after some wins');
});
