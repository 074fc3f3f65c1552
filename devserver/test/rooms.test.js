'use strict';
// Public tables with robots, watching and sitting, switching, leaving, tournaments.
const test = require('node:test');
const assert = require('node:assert');
const { start, guest, control } = require('./support');

const seated = (room) => [1, 2, 3, 4, 5].map((i) => room[`u${i}`]).filter((u) => u.lock === 1);

test('a public table: robots arrive, a seat can be left for watching and taken again, and the table switched', async (t) => {
  const server = await start({ speed: 40, seed: 5 });
  t.after(() => server.close());
  const p = await guest(server, 'Ira');
  t.after(() => p.close());
  // Robots come but do not go, so the robot looked at below stays on its seat.
  await control(server, { action: 'robots', leave: false });
  const room = (await p.request('PLAY', { buyin: 1000, maxUser: 5, mode: 'N' })).data;
  assert.deepStrictEqual([room.ttype, room.property.maxUser, room.mbet, room.plimit, room.mblinds], ['PU', 5, room.bv * 128, room.bv * 1024, 4]);
  assert.ok(room.property.tnumber >= 1 && room.property.tnumber <= 5);
  const me = seated(room);
  assert.deepStrictEqual(me.map((u) => [u.id, u.isScrb, u.isJoin, u.isRobot]), [[p.uid, true, true, 0]]);

  const robot = await p.next('NU', (m) => m.data.isRobot === 1);
  assert.ok(robot.data.sno >= 1 && robot.data.un.length > 0 && ['N', 'C'].includes(robot.data.rtype));
  const stats = (await p.request('TUI', { roomId: room._id, sno: robot.data.sno })).data;
  for (const k of ['roundP', 'roundW', 'chips', 'aWinC', 'cli']) assert.ok(Number.isInteger(stats[k]), k);
  assert.strictEqual((await p.request('TUI', { roomId: room._id, sno: 9 })).err, true);
  const photo = await fetch(`${server.url}/${robot.data.id}.png`);
  assert.strictEqual(photo.headers.get('content-type'), 'image/png');

  const up = (await p.request('USR', {})).data;
  assert.deepStrictEqual([up.id, up.isScrb, up.isJoin], [p.uid, false, true]);
  assert.strictEqual((await p.request('USR', {})).err, true, 'already standing');
  // Nobody sits down or stands up while a seat is chosen and taken.
  await control(server, { action: 'robots', arrive: false });
  const seatsNow = (await p.request('CRI', { roomId: room._id })).data;
  assert.ok(seatsNow.join.some((w) => w.id === p.uid));
  const free = [1, 2, 3, 4, 5].find((i) => seatsNow[`u${i}`].lock !== 1);
  const taken = [1, 2, 3, 4, 5].find((i) => seatsNow[`u${i}`].lock === 1);
  assert.strictEqual((await p.request('SR', { isJoinPlay: true, isJoinRoom: true, sno: taken })).err, true);
  const down = (await p.request('SR', { isJoinPlay: true, isJoinRoom: true, sno: free })).data;
  assert.deepStrictEqual([down.id, down.sno, down[`u${free}`].id], [p.uid, free, p.uid]);
  await control(server, { action: 'robots', arrive: true, leave: true });

  p.drop('RU');
  const switched = await p.request('SWITCH', {});
  const leftOld = await p.next('RU', (m) => m.data.id === p.uid);
  assert.strictEqual(leftOld.data.rtype, 'switch');
  assert.ok(Number.isInteger(leftOld.data.winC));
  assert.notStrictEqual(switched.data._id, room._id);
  assert.ok(switched.msg.length > 0);
  assert.ok(seated(switched.data).some((u) => u.id === p.uid));

  const left = await p.request('RU', { roomId: switched.data._id });
  assert.deepStrictEqual([left.data.id, left.data.rtype], [p.uid, '']);
  assert.strictEqual((await p.request('RU', { roomId: switched.data._id })).err, true, 'not at a table any more');
});

test('joining by room id seats a friend, or lets them watch a full table; a closed table is refused', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const host = await guest(server, 'Jay');
  const friend = await guest(server, 'Kim');
  t.after(() => [host, friend].forEach((c) => c.close()));
  const room = (await host.request('PRR', { bv: 500, maxUser: 5 })).data;
  assert.deepStrictEqual([room.ttype, room.bv], ['PR', 500]);
  assert.strictEqual((await host.request('PRR', { bv: 501, maxUser: 5 })).err, true, 'not a private boot');
  const watching = (await friend.request('JRB', { roomId: room._id, isSubscribe: false })).data;
  assert.ok(watching.join.some((w) => w.id === friend.uid));
  const arrival = await host.next('NU', (m) => m.data.id === friend.uid);
  assert.strictEqual(arrival.data.sno, undefined, 'a watcher has no seat');
  assert.strictEqual((await friend.request('JRB', { roomId: 'f'.repeat(24), isSubscribe: true })).err, true);
  const lonely = await guest(server, 'Lou');
  t.after(() => lonely.close());
  const own = (await lonely.request('PRR', { bv: 100, maxUser: 5 })).data;
  await lonely.request('RU', { roomId: own._id });
  assert.strictEqual((await friend.request('JRB', { roomId: own._id, isSubscribe: true })).err, true, 'closed when its last person left');
});

test('too few chips to sit is refused', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const p = await guest(server, 'Max');
  t.after(() => p.close());
  await control(server, { action: 'setChips', uid: p.uid, chips: 50 });
  for (const [code, data] of [['PLAY', { buyin: 1000, maxUser: 5, mode: 'N' }], ['PLAY', { buyin: 1000, maxUser: 5, mode: 'T' }], ['PRR', { bv: 100, maxUser: 5 }]]) {
    const reply = await p.request(code, data);
    assert.strictEqual(reply.err, true, `${code} ${data.mode || ''}`);
    assert.ok(reply.msg.length > 0);
  }
});

test('a knockout tournament takes the buy-in and fee, plays with robots on every seat, and ends', async (t) => {
  const server = await start({ speed: 200, seed: 11 });
  t.after(() => server.close());
  const p = await guest(server, 'Nia');
  t.after(() => p.close());
  const chips = (await p.request('GUI', { uid: p.uid })).data.chips;
  const room = (await p.request('PLAY', { buyin: 1000, maxUser: 5, mode: 'T' })).data;
  assert.strictEqual(room.mode, 'T');
  assert.strictEqual((await p.request('GUI', { uid: p.uid })).data.chips, chips - 1000 - 40);
  const cb = await p.next('CB', () => true, 20000);
  assert.strictEqual(cb.data.seatNumbers.length, 5, 'starts with every seat taken');
  const cut = await p.next('TUC', () => true, 20000);
  assert.strictEqual(cut.data.chips, 1000 - cb.data.bv, 'the tournament stack pays the boot');
  assert.strictEqual((await p.request('SWITCH', {})).err, true);
  const out = await p.next('RU', (m) => m.data.id === p.uid, 120000);
  const after = (await p.request('GUI', { uid: p.uid })).data.chips;
  assert.strictEqual(after - chips, out.data.winC, 'the session result is what the account gained or lost');
});
