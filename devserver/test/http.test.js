'use strict';
const test = require('node:test');
const assert = require('node:assert');
const net = require('net');
const fs = require('fs');
const path = require('path');
const { start, guest, control, until, onlineUids, tempDir, removeDir } = require('./support');
const { encodePng } = require('../src/png');

const PICTURE = encodePng(2, 2, () => [10, 20, 30, 255]);

async function post(url, body, headers = {}) {
  const res = await fetch(url, { method: 'POST', body, headers: { 'Content-Type': 'application/x-www-form-urlencoded', ...headers } });
  return { status: res.status, text: await res.text() };
}

// A raw request, for paths that fetch would normalise.
function raw(port, path) {
  return new Promise((resolve, reject) => {
    const s = net.connect(port, '127.0.0.1', () => s.write(`GET ${path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`));
    let out = '';
    s.on('data', (d) => { out += d; });
    s.on('end', () => resolve(Number(out.split(' ')[1])));
    s.on('error', reject);
  });
}

test('the HTTP side', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const p = await guest(server, 'Quinn');
  t.after(() => p.close());

  await t.test('photos: upload with unescaped Base64, default picture, errors', async () => {
    const before = await fetch(`${server.url}/${p.uid}.png`);
    assert.strictEqual(before.status, 200);
    const generated = Buffer.from(await before.arrayBuffer());
    assert.strictEqual(generated.subarray(1, 4).toString(), 'PNG');
    // "+" must stay a plus: this picture's Base64 holds one.
    const b64 = PICTURE.toString('base64');
    const ok = await post(`${server.url}/uploads/`, `id=${p.uid}&av=${b64}`);
    assert.deepStrictEqual([ok.status, JSON.parse(ok.text).success], [200, true]);
    const after = Buffer.from(await (await fetch(`${server.url}/${p.uid}.png`)).arrayBuffer());
    assert.ok(after.equals(PICTURE));
    const cases = [
      [`id=${p.uid}`, 400, 'no av'],
      [`id=${p.uid}&av=%%%`, 400, 'bad escape'],
      [`id=${p.uid}&av=${Buffer.from('not a picture').toString('base64')}`, 400, 'not an image'],
      [`id=${p.uid}&av=***`, 400, 'not Base64'],
      [`id=../../etc&av=${b64}`, 400, 'not an id'],
      [`id=${'a'.repeat(24)}&av=${b64}`, 404, 'unknown user'],
      [`id=${p.uid}&av=${'A'.repeat(5 * 1024 * 1024)}`, 413, 'too large'],
    ];
    for (const [body, status, why] of cases) assert.strictEqual((await post(`${server.url}/uploads/`, body)).status, status, why);
    const stranger = await guest(server, 'Ray');
    stranger.close();
    await until(async () => !(await onlineUids(server)).includes(stranger.uid), 'the server sees the stranger gone');
    assert.strictEqual((await post(`${server.url}/uploads/`, `id=${stranger.uid}&av=${b64}`)).status, 403, 'only a signed-in user');
    assert.strictEqual((await fetch(`${server.url}/${'b'.repeat(24)}.png`)).status, 404);
    assert.strictEqual(await raw(server.port, '/../../etc/passwd'), 404);
    assert.strictEqual(await raw(server.port, `/..%2f${p.uid}.png`), 404);
  });

  await t.test('gift pictures, country, pages', async () => {
    const gift = await fetch(`${server.url}/gifts/giftc1/gift3.png`);
    assert.deepStrictEqual([gift.status, gift.headers.get('content-type')], [200, 'image/png']);
    assert.strictEqual((await fetch(`${server.url}/gifts/giftc1/gift13.png`)).status, 404);
    assert.strictEqual((await fetch(`${server.url}/gifts/giftc1/gift0.png`)).status, 404);
    assert.strictEqual(await (await fetch(`${server.url}/self`)).text(), 'success;IN;IND;India');
    const probe = await fetch(`${server.url}/`);
    assert.deepStrictEqual([probe.status, await probe.text()], [200, 'ok']);
    for (const page of ['/terms_and_condition/gdpr_terms_and_condition.html', '/App_PrivacyPolicy/privacypolicy_new.html', '/store']) {
      const res = await fetch(server.url + page);
      assert.strictEqual(res.status, 200);
      assert.match(await res.text(), /<html/);
    }
    assert.strictEqual((await fetch(`${server.url}/self`, { method: 'DELETE' })).status, 405);
  });

  await t.test('graph and push stand-ins', async () => {
    const me = await (await fetch(`${server.url}/me?fields=id,name&access_token=desktop-token`)).json();
    assert.deepStrictEqual(me, { id: '100000000000001', name: 'Desktop Player' });
    const withFriends = await (await fetch(`${server.url}/me?fields=id,name,friends`, { headers: { Authorization: 'Bearer desktop-token' } })).json();
    assert.deepStrictEqual(withFriends.friends.data.map((f) => f.id), ['100000000000002', '100000000000003']);
    const bad = await fetch(`${server.url}/me?access_token=nope`);
    assert.strictEqual(bad.status, 401);
    assert.strictEqual((await bad.json()).error.code, 190);
    const body = { contents: { en: 'Desk invites you to play 3Patti' }, include_player_ids: ['p1', 'p2'], data: { oparations: 'invitations' } };
    const pushed = await fetch(`${server.url}/push/notifications`, { method: 'POST', body: JSON.stringify(body) });
    assert.strictEqual((await pushed.json()).recipients, 2);
    assert.strictEqual((await fetch(`${server.url}/push/notifications`, { method: 'POST', body: '{' })).status, 400);
    assert.strictEqual((await fetch(`${server.url}/push/notifications`, { method: 'POST', body: '{}' })).status, 400);
    const list = await (await fetch(`${server.url}/push/notifications`)).json();
    assert.deepStrictEqual(list.notifications.map((n) => n.body), [body]);
  });
});

test('gift pictures and robot photos come from the art folder when it has them', async (t) => {
  const assetsDir = tempDir();
  t.after(() => removeDir(assetsDir));
  const own = encodePng(5, 5, () => [200, 0, 0, 255]);
  const robotPhoto = encodePng(4, 4, () => [0, 200, 0, 255]);
  const celebrityPhoto = encodePng(4, 4, () => [0, 0, 200, 255]);
  fs.writeFileSync(path.join(assetsDir, 'gift2.png'), own);
  fs.writeFileSync(path.join(assetsDir, 'robot1.png'), robotPhoto);
  fs.writeFileSync(path.join(assetsDir, 'celebrity1.png'), celebrityPhoto);
  const server = await start({ assetsDir });
  t.after(() => server.close());
  const served = Buffer.from(await (await fetch(`${server.url}/gifts/giftc1/gift2.png`)).arrayBuffer());
  assert.ok(served.equals(own));
  const generated = Buffer.from(await (await fetch(`${server.url}/gifts/giftc1/gift3.png`)).arrayBuffer());
  assert.strictEqual(generated.subarray(1, 4).toString(), 'PNG');

  const p = await guest(server, 'Xan');
  t.after(() => p.close());
  await control(server, { action: 'robots', leave: false }); // a robot's photo is served while it sits
  await p.request('PLAY', { buyin: 1000, maxUser: 5, mode: 'N' });
  for (let i = 0; i < 2; i++) {
    const robot = (await p.next('NU', (m) => m.data.isRobot === 1)).data;
    const photo = Buffer.from(await (await fetch(`${server.url}/${robot.id}.png`)).arrayBuffer());
    assert.ok(photo.equals(robot.rtype === 'C' ? celebrityPhoto : robotPhoto), robot.rtype);
  }
});

test('without test mode there is no control endpoint', async (t) => {
  const server = await start({ test: false });
  t.after(() => server.close());
  const res = await fetch(`${server.url}/control`, { method: 'POST', body: '{"action":"close","latest":true}' });
  assert.strictEqual(res.status, 404);
});
