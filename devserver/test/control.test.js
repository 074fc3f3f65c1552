'use strict';
// The test-mode control endpoint, seen from a client.
const test = require('node:test');
const assert = require('node:assert');
const { start, Client, guest, control } = require('./support');

test('scripted events for one client', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const p = await guest(server, 'Sam');
  t.after(() => p.close());

  assert.deepStrictEqual((await control(server, { action: 'send', uid: p.uid, en: 'PT', data: { nturn: 2 }, err: true, msg: 'x' })).body, { ok: true });
  assert.deepStrictEqual(await p.next('PT'), { en: 'PT', data: { nturn: 2 }, err: true, msg: 'x' });

  await control(server, { action: 'dropNext', uid: p.uid });
  p.send('GI');
  p.send('LI');
  await p.next('LI');
  assert.ok(!p.inbox.some((m) => m.en === 'GI'), 'the GI answer was dropped');

  for (const how of ['garbage', 'cipher', 'json']) {
    await control(server, { action: 'corruptNext', uid: p.uid, how });
    p.send('GI');
    const damaged = await p.next('<undecodable>');
    assert.ok(damaged.raw.length > 0, how);
  }

  await control(server, { action: 'refuseNextSignup', msg: 'go away', data: { isBan: 1 } });
  const refused = new Client(server.url);
  t.after(() => refused.close());
  const reply = await refused.signUp({ name: 'Tom', device: 'device-tom' });
  assert.deepStrictEqual([reply.err, reply.msg, reply.data], [true, 'go away', { isBan: 1 }]);
  assert.ok(!(await refused.signUp({ name: 'Tom', device: 'device-tom' })).err, 'only the next one');

  const clients = (await (await fetch(`${server.url}/control/clients`)).json()).clients;
  assert.ok(clients.some((c) => c.uid === p.uid));
  const closed = new Promise((resolve) => p.socket.once('disconnect', resolve));
  await control(server, { action: 'close', uid: p.uid });
  assert.strictEqual(await closed, 'transport close');
  const polite = await guest(server, 'Una');
  t.after(() => polite.close());
  const said = new Promise((resolve) => polite.socket.once('disconnect', resolve));
  await control(server, { action: 'close', uid: polite.uid, how: 'disconnect' });
  assert.strictEqual(await said, 'io server disconnect');

  const bad = [
    [{}, 'no action'], [{ action: 'send', uid: 'nobody', en: 'PT' }, 'no such client'],
    [{ action: 'corruptNext', latest: true, how: 'weird' }, 'unknown damage'], [{ action: 'fly' }, 'unknown action'],
    [{ action: 'close', latest: true, how: 'slam' }, 'unknown close'],
    [{ action: 'setChips', uid: refused.uid, chips: -1 }, 'negative chips'], [{ action: 'advanceDays', days: 'x' }, 'bad days'],
    [{ action: 'robots', arrive: 'no' }, 'robots: not a truth value'], [{ action: 'expireTurn', uid: refused.uid }, 'no turn timer runs'],
  ];
  for (const [body, why] of bad) {
    const r = await control(server, body);
    assert.deepStrictEqual([r.status, r.body.ok], [400, false], why);
  }
  const notJson = await fetch(`${server.url}/control`, { method: 'POST', body: 'nope' });
  assert.strictEqual(notJson.status, 400);
});

test('the next deal can be chosen for the seats of a table', async (t) => {
  const server = await start({ speed: 10, settings: { turnTimer: 3600 } });
  t.after(() => server.close());
  const a = await guest(server, 'Vic');
  const b = await guest(server, 'Wes');
  t.after(() => [a, b].forEach((c) => c.close()));
  const room = (await a.request('PRR', { bv: 100, maxUser: 5 })).data;
  const hands = { 1: ['K-2-', 'L-3-', 'C-5-'], 2: ['K-14-', 'L-14-', 'C-14-'] };
  assert.deepStrictEqual((await control(server, { action: 'nextDeal', uid: a.uid, hands })).body, { ok: true });
  for (const bad of [{ 9: hands[1] }, { 1: ['K-2-', 'K-2-', 'C-5-'] }, { 1: ['K-2-'] }, { 1: ['X-2-', 'L-3-', 'C-5-'] }]) {
    assert.strictEqual((await control(server, { action: 'nextDeal', uid: a.uid, hands: bad })).status, 400, JSON.stringify(bad));
  }
  // The deal is chosen before the second person's arrival starts the round.
  await b.request('JRB', { roomId: room._id, isSubscribe: true });
  await a.next('PT', (m) => m.data.nturn === 1);
  a.send('SM', { doubleBet: 'false', pack: 'false', show: 'true', side_show: 'false', roomId: room._id, sno: 0, uid: a.uid });
  const win = (await a.next('WIN')).data;
  assert.deepStrictEqual(win.allUserInfo.map((u) => [u.sno, u.card]), [[1, hands[1]], [2, hands[2]]]);
  assert.deepStrictEqual([win.wInfo[0].sno, win.wInfo[0].type], [2, 'T']);
});
