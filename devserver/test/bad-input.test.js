'use strict';
// Every request with values of the wrong kind: answered or dropped, never a fault.
const test = require('node:test');
const assert = require('node:assert');
const xxtea = require('xxtea-node');
const { start, guest, KEY } = require('./support');

const CODES = [
  'SIGNUP', 'GUI', 'UUI', 'DELETE_SELF', 'TOP_USER', 'RWB', 'LI', 'PLAY', 'PRR', 'JRB', 'SR', 'USR', 'RU', 'SWITCH',
  'TUI', 'CRI', 'GRP', 'GRUI', 'GLM', 'CR', 'JR', 'CRP', 'STARTGAME', 'STOPGAME', 'SM', 'SHOW_CARD',
  'SIDE_SHOW_REQUEST_PROCESS', 'PACK', 'SENDCHAT', 'SENDMSG', 'SENDOPER', 'SEND_GIFTS', 'SDT', 'GI', 'GFI', 'SNTF',
  'GN', 'DN', 'pt', 'NOPE',
];
const ODD_VALUES = [null, 7, -1, 1e300, true, [], [1, 'x'], { a: {} }, '', 'x'.repeat(5000), '../../etc', '<b>', '\u0000'];
const FIELDS = ['uid', 'fields', 'mode', 'buyin', 'bv', 'roomId', 'isSubscribe', 'sno', 'doubleBet', 'pack', 'show',
  'side_show', 'isSideShowAccepted', 'msg', 'type', 'receiverId', 'gift_id', 'send_to', 'chips', 'frndid', 'property', 'nid',
  'ut', 'dids', 'fbid', 'enc_fbid', 'ak', 'uname', 'vno', 'oft'];

test('odd values in every request', async (t) => {
  const server = await start();
  t.after(() => server.close());
  const errors = [];
  const log = console.error;
  console.error = (...a) => errors.push(a.join(' '));
  t.after(() => { console.error = log; });
  const p = await guest(server, 'Odd');
  t.after(() => p.close());
  // Seated at a private table with a second person, so round requests reach a round.
  const room = (await p.request('PRR', { bv: 100, maxUser: 5 })).data;
  const q = await guest(server, 'Even');
  t.after(() => q.close());
  await q.request('JRB', { roomId: room._id, isSubscribe: true });

  const send = (en, data) => p.socket.emit('req', Buffer.from(xxtea.encrypt(
    Buffer.from(JSON.stringify({ en, data })), Buffer.from(KEY))).toString('base64'));
  for (const en of CODES.filter((c) => c !== 'DELETE_SELF' && c !== 'SIGNUP')) {
    for (const v of ODD_VALUES) send(en, Object.fromEntries(FIELDS.map((f) => [f, v])));
    send(en, 'not an object');
    p.socket.emit('req', { en });
    p.socket.emit('req', 12345);
  }
  p.send('GUI', { uid: p.uid });
  await p.next('GUI', (m) => !m.err && m.data._id === p.uid); // still signed in and answering
  const seatsLeft = (await q.request('CRI', {})).data;
  assert.ok(seatsLeft._id, 'the table still answers');
  for (const v of ODD_VALUES) send('SIGNUP', Object.fromEntries(FIELDS.map((f) => [f, v])));
  assert.strictEqual((await p.next('SIGNUP')).err, true);
  assert.deepStrictEqual(errors, []);
});
