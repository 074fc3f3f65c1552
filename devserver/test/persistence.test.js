'use strict';
// The command line, and what survives a restart of the process.
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { spawn, spawnSync } = require('child_process');
const { Client, tempDir, removeDir, control } = require('./support');
const { encodePng } = require('../src/png');

const ROOT = path.join(__dirname, '..', '..');

function launch(args) {
  const child = spawn(process.execPath, ['devserver', ...args], { cwd: ROOT, stdio: ['ignore', 'pipe', 'pipe'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /listening on 127\.0\.0\.1:(\d+)/.exec(out);
      if (m) resolve({ child, url: `http://127.0.0.1:${m[1]}`, port: Number(m[1]) });
    });
    child.once('exit', (code) => reject(new Error(`exited with ${code}`)));
  });
}

function stop(child) {
  return new Promise((resolve) => {
    child.once('exit', resolve);
    child.kill('SIGTERM');
  });
}

test('bad command lines are refused with a message', () => {
  const cases = [[], ['--data'], ['--data', 'x', '--port', 'abc'], ['--data', 'x', '--speed', '5'], ['--data', 'x', '--bogus']];
  for (const args of cases) {
    const r = spawnSync(process.execPath, ['devserver', ...args], { cwd: ROOT, encoding: 'utf8' });
    assert.strictEqual(r.status, 2, args.join(' '));
    assert.match(r.stderr, /usage: node devserver/);
  }
});

test('accounts, chips, levels, friends, notifications and photos survive a restart', async (t) => {
  const data = tempDir();
  t.after(() => removeDir(data));
  const args = ['--port', '0', '--host', '127.0.0.1', '--data', data, '--test', '--speed', '50'];
  let server = await launch(args);
  t.after(() => server.child.exitCode === null && server.child.kill());
  const asha = new Client(server.url);
  await asha.signUp({ name: 'Asha', device: 'dev-a', fb: '100000000000002', token: 'friend2-token' });
  const desk = new Client(server.url);
  await desk.signUp({ name: 'Desk', device: 'dev-d', fb: '100000000000001', token: 'desktop-token' });
  await control(server, { action: 'setChips', uid: desk.uid, chips: 777777 });
  await desk.request('SNTF', { frndid: asha.uid, property: { msg: '{"room_id":"r1"}' } });
  const picture = encodePng(3, 3, () => [1, 2, 3, 255]);
  const up = await fetch(`${server.url}/uploads/`, { method: 'POST', body: `id=${desk.uid}&av=${picture.toString('base64')}` });
  assert.strictEqual(up.status, 200);
  // A round between two guests moves their levels on.
  const g1 = new Client(server.url);
  await g1.signUp({ name: 'Gee', device: 'dev-g1' });
  const g2 = new Client(server.url);
  await g2.signUp({ name: 'Hoo', device: 'dev-g2' });
  const room = (await g1.request('PRR', { bv: 100, maxUser: 5 })).data;
  await g2.request('JRB', { roomId: room._id, isSubscribe: true });
  const level = (await g1.next('LP')).data;
  assert.ok(level.clp > 0);
  for (const c of [asha, desk, g1, g2]) c.close();
  await stop(server.child);

  server = await launch(args);
  const again = new Client(server.url);
  t.after(() => again.close());
  const reply = await again.signUp({ name: 'Desk', device: 'dev-d', fb: '100000000000001', token: 'desktop-token' });
  assert.strictEqual(reply.data._id, desk.uid);
  assert.strictEqual(reply.data.chips, 777777);
  assert.deepStrictEqual((await again.next('GFI')).data.map((f) => f._id), [asha.uid]);
  const photo = Buffer.from(await (await fetch(`${server.url}/${desk.uid}.png`)).arrayBuffer());
  assert.ok(photo.equals(picture));
  const friend = new Client(server.url);
  t.after(() => friend.close());
  await friend.signUp({ name: 'Asha', device: 'dev-a', fb: '100000000000002', token: 'friend2-token' });
  assert.deepStrictEqual((await friend.request('GN')).data.map((n) => n.property.msg), ['{"room_id":"r1"}']);
  const player = new Client(server.url);
  t.after(() => player.close());
  const back = (await player.signUp({ name: 'Gee', device: 'dev-g1' })).data;
  assert.deepStrictEqual([back.cli, back.clp], [level.cli, level.clp]);
  await stop(server.child);
});
