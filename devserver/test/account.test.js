'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, Client, guest, control } = require('./support');

test('accounts over the socket', async (t) => {
  const server = await start({ settings: { minVersion: '2.1', bannedDevices: ['banned-device'], deniedCountries: ['XX'] } });
  t.after(() => server.close());

  await t.test('a guest signs up with the whole configuration, and comes back to the same account', async () => {
    const c = new Client(server.url);
    t.after(() => c.close());
    const first = await c.signUp({ name: 'Ann', device: 'device-ann', vno: '2.1.0' });
    assert.ok(!first.err, first.msg);
    const d = first.data;
    assert.match(d._id, /^[0-9a-f]{24}$/);
    assert.strictEqual(d.chips, 50000 + 1000, 'starting chips and the first daily bonus');
    assert.deepStrictEqual(d.dbInfo, { isdb: 1, day: 1, bonus: 1000 });
    assert.deepStrictEqual([d.cli, d.clp, d.hcard], [1, 0, null]);
    for (const k of ['TBUYI', 'PBUYI', 'DBS']) assert.ok(d[k].every(Number.isInteger), k);
    assert.strictEqual(d.DBS.length, 6);
    for (const k of ['IS_DELETE_ON', 'REWARD_VIDEO_TIME_IN_MINUTES', 'REWARD_VIDEO_BONUS_CHIPS']) assert.ok(Number.isInteger(d[k]), k);
    assert.strictEqual(typeof d.ukey, 'string');
    c.close();
    const again = new Client(server.url);
    t.after(() => again.close());
    const second = await again.signUp({ name: 'Annie', device: 'device-ann', vno: '3' });
    assert.strictEqual(second.data._id, d._id);
    assert.deepStrictEqual(second.data.dbInfo, { isdb: 0, day: 1, bonus: 1000 }, 'one bonus a day');
    assert.strictEqual(second.data.uname, 'Annie');
  });

  await t.test('refusals carry a message and the flags the client reads', async () => {
    const cases = [
      [{ ak: 'wrong-app-key' }, {}],
      [{ vno: '2.0.9' }, { isBan: 0 }],
      [{ device: 'banned-device' }, { isBan: 1 }],
      [{ country: 'XX' }, { isCountryDeny: true }],
      [{ name: '   ' }, {}],
      [{ fb: '100000000000001', token: 'stolen-token' }, {}],
    ];
    for (const [options, data] of cases) {
      const c = new Client(server.url);
      const reply = await c.signUp({ name: 'Bob', device: 'device-bob', vno: '2.1', ...options });
      c.close();
      assert.strictEqual(reply.err, true, JSON.stringify(options));
      assert.ok(reply.msg.length > 0);
      assert.deepStrictEqual(reply.data, data, JSON.stringify(options));
    }
  });

  await t.test('a Facebook sign-up checks the id hash and the token', async () => {
    const c = new Client(server.url);
    t.after(() => c.close());
    const data = c.signUpData({ name: 'Desk', device: 'd-fb', fb: '100000000000001', token: 'desktop-token', vno: '2.1' });
    await c.connected();
    const forged = await c.request('SIGNUP', { ...data, enc_fbid: 'a'.repeat(64) });
    assert.strictEqual(forged.err, true);
    const ok = await c.request('SIGNUP', data);
    assert.ok(!ok.err, ok.msg);
    assert.strictEqual(ok.data.chips, 100000 + 1000);
    const friends = await c.next('GFI');
    assert.deepStrictEqual(friends.data, [], 'the graph friends have not signed up yet');
  });

  await t.test('requests before sign-up are refused; profile, rename, leaderboard, video bonus, deletion', async () => {
    const c = new Client(server.url);
    t.after(() => c.close());
    await c.connected();
    assert.strictEqual((await c.request('GUI', { uid: 'x' })).err, true);
    await c.signUp({ name: 'Cid', device: 'device-cid', vno: '9' });
    const info = await c.request('GUI', { uid: c.uid });
    assert.deepStrictEqual([info.data._id, info.data.uname, info.data.chips], [c.uid, 'Cid', 51000]);
    assert.strictEqual((await c.request('GUI', { uid: 'f'.repeat(24) })).err, true);
    const renamed = await c.request('UUI', { fields: { uname: 'Cid II' } });
    assert.deepStrictEqual([renamed.err, renamed.msg], [undefined, 'SUCCESS']);
    assert.strictEqual((await c.request('UUI', { fields: { uname: '' } })).err, true);
    assert.strictEqual((await c.request('UUI', { fields: { uname: 'x'.repeat(21) } })).err, true);
    await control(server, { action: 'setChips', uid: c.uid, chips: 10 ** 9 });
    const top = (await c.request('TOP_USER')).data;
    assert.deepStrictEqual(top.allUserInfo[0], { _id: c.uid, uname: 'Cid II', chips: 10 ** 9, rank: 1 });
    assert.strictEqual(top.userInfo.rank, 1);
    const bonus = await c.request('RWB');
    assert.strictEqual(bonus.data.msg, 'SUCCESS');
    assert.strictEqual(bonus.data.chips, 10 ** 9 + 1000);
    assert.strictEqual((await c.request('RWB')).err, true, 'one bonus per waiting time');
    const gone = await c.request('DELETE_SELF');
    assert.ok(!gone.err);
    assert.strictEqual((await c.request('GUI', { uid: c.uid })).err, true, 'signed out with the account');
    const other = await guest(server, 'Dee', { vno: '9' });
    t.after(() => other.close());
    assert.strictEqual((await other.request('GUI', { uid: c.uid })).err, true, 'the account is gone');
    assert.ok(!(await other.request('TOP_USER')).data.allUserInfo.some((u) => u._id === c.uid));
  });

  await t.test('the daily bonus runs a six-day cycle and starts again after a missed day', async () => {
    const device = 'device-daily';
    const days = [];
    for (const step of [0, 1, 1, 1, 1, 1, 1, 2]) {
      await control(server, { action: 'advanceDays', days: step });
      const c = new Client(server.url);
      const reply = await c.signUp({ name: 'Day', device, vno: '9' });
      c.close();
      days.push(reply.data.dbInfo.day);
      assert.strictEqual(reply.data.dbInfo.isdb, 1);
    }
    assert.deepStrictEqual(days, [1, 2, 3, 4, 5, 6, 1, 1]);
  });
});

test('an Engine.IO v3 client signs up too', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const c = new Client(server.url, { version: 3 });
  t.after(() => c.close());
  const reply = await c.signUp({ name: 'Old', device: 'device-old' });
  assert.ok(!reply.err);
  const room = await c.request('PLAY', { buyin: 1000, maxUser: 5, mode: 'N' });
  assert.strictEqual(room.data.u1.id, c.uid);
});
