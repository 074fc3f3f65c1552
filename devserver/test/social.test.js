'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start, Client, guest, control } = require('./support');

async function facebook(server, fb, token, name) {
  const c = new Client(server.url);
  const reply = await c.signUp({ name, device: `device-${fb}`, fb, token });
  assert.ok(!reply.err, reply.msg);
  return c;
}

test('chat, messages, gifts and tips at a table', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const a = await guest(server, 'Oli');
  const b = await guest(server, 'Pia');
  t.after(() => [a, b].forEach((c) => c.close()));
  const room = (await a.request('PRR', { bv: 100, maxUser: 5 })).data;
  await b.request('JRB', { roomId: room._id, isSubscribe: false }); // watching: no round starts

  for (const en of ['SENDCHAT', 'SENDMSG', 'SENDOPER']) {
    a.send(en, { msg: 'hi "all" /', receiverId: '', roomId: room._id, type: 'NORMAL' });
    assert.deepStrictEqual((await a.next(`${en}D`)).data, { msg: 'hi "all" /', type: 'NORMAL' });
    const got = (await b.next(en)).data;
    assert.deepStrictEqual([got.msg, got.type, got.senderId], ['hi "all" /', 'NORMAL', a.uid]);
  }
  a.send('SENDMSG', { msg: 'psst', receiverId: b.uid, roomId: room._id, type: 'PRIVATE' });
  assert.deepStrictEqual((await a.next('SENDMSGD')).data, { msg: 'psst', type: 'PRIVATE' });
  assert.deepStrictEqual((await b.next('SENDMSG', (m) => m.data.type === 'PRIVATE')).data.senderId, a.uid);
  const refused = [
    { msg: '', receiverId: '', roomId: room._id, type: 'NORMAL' },
    { msg: 'x'.repeat(301), receiverId: '', roomId: room._id, type: 'NORMAL' },
    { msg: 'x', receiverId: '', roomId: room._id, type: 'LOUD' },
    { msg: 'x', receiverId: 'f'.repeat(24), roomId: room._id, type: 'PRIVATE' },
  ];
  for (const data of refused) assert.strictEqual((await a.request('SENDMSG', data, 'SENDMSGD')).err, true, JSON.stringify(data).slice(0, 60));

  const catalogue = (await a.request('GI')).data;
  const gift = catalogue[0].gifts[2];
  assert.deepStrictEqual(Object.keys(gift).sort(), ['_id', 'gifts', 'name', 'price']);
  assert.strictEqual(gift.gifts, `/gifts/giftc1/gift${gift._id}.png`);
  const chips = (await a.request('GUI', { uid: a.uid })).data.chips;
  const sent = await a.request('SEND_GIFTS', { gift_id: gift._id, send_to: b.uid });
  assert.strictEqual(sent.data.chips, chips - gift.price);
  assert.deepStrictEqual((await b.next('SEND_GIFTS_INFO')).data, { from: a.uid, to: b.uid, gift: gift.gifts, gift_id: gift._id });
  assert.strictEqual((await a.request('SEND_GIFTS', { gift_id: 999, send_to: b.uid })).err, true);
  assert.strictEqual((await a.request('SEND_GIFTS', { gift_id: gift._id, send_to: 'nobody' })).err, true);
  a.send('SDT', { chips: 500, roomId: room._id, sno: 1, uid: a.uid });
  assert.deepStrictEqual((await b.next('DT')).data, { chips: 500, sno: 1, id: a.uid });
  await a.next('DT'); // the tipper hears of the tip too
  await control(server, { action: 'setChips', uid: a.uid, chips: 100 });
  assert.strictEqual((await a.request('SEND_GIFTS', { gift_id: 12, send_to: b.uid })).err, true, 'cannot pay');
  assert.strictEqual((await a.request('SDT', { chips: 500, roomId: room._id, sno: 1, uid: a.uid }, 'DT')).err, true);
  assert.strictEqual((await a.request('GUI', { uid: a.uid })).data.chips, 100, 'nothing taken for refused gifts and tips');
});

test('friends from the graph: friend list, online notices, invitations kept as notifications', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const asha = await facebook(server, '100000000000002', 'friend2-token', 'Asha');
  t.after(() => asha.close());
  assert.deepStrictEqual((await asha.next('GFI')).data, []);
  const desk = await facebook(server, '100000000000001', 'desktop-token', 'Desk');
  t.after(() => desk.close());
  const online = (await asha.next('OFN')).data;
  assert.deepStrictEqual(online, { un: 'Desk', id: desk.uid, on_off: 1 });
  const list = (await desk.next('GFI')).data;
  assert.deepStrictEqual(list.map((f) => [f._id, f.uname, f.online]), [[asha.uid, 'Asha', true]]);
  const stranger = await guest(server, 'Stranger');
  t.after(() => stranger.close());

  const invite = JSON.stringify({ msg: 'Desk', room_id: 'abc' });
  const sent = await desk.request('SNTF', { frndid: asha.uid, property: { msg: invite } });
  assert.ok(!sent.err, sent.msg);
  const pn = (await asha.next('PN')).data;
  assert.deepStrictEqual([pn.senderId, pn.receiverId], [desk.uid, asha.uid]);
  assert.strictEqual((await stranger.request('SNTF', { frndid: asha.uid, property: { msg: invite } })).err, true, 'only friends invite');
  const notes = (await asha.request('GN')).data;
  assert.deepStrictEqual(notes.map((n) => [n.senderId, n.receiverId, n.property.msg]), [[desk.uid, asha.uid, invite]]);
  assert.strictEqual((await desk.request('DN', { nid: notes[0].nid })).err, true, 'only the receiver deletes it');
  assert.deepStrictEqual((await asha.request('DN', { nid: notes[0].nid })).data, { nid: notes[0].nid });
  assert.deepStrictEqual((await asha.request('GN')).data, []);

  desk.close();
  assert.deepStrictEqual((await asha.next('OFN')).data, { un: 'Desk', id: desk.uid, on_off: 0 });
});
