'use strict';
// Our envelope code against the published test vectors and the cipher's edge cases.
const test = require('node:test');
const assert = require('node:assert');
const xxtea = require('xxtea-node');
const wire = require('../src/wire');
const { KEY, clientText } = require('./support');

test('sha256 and the salted chain', () => {
  assert.strictEqual(wire.sha256Hex('abc'), 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad');
  const once = (v) => wire.sha256Hex(`Qp3z${v}7vKm`);
  assert.strictEqual(wire.hashChain('Qp3z', '7vKm', ''), once(once(once(''))));
  assert.match(wire.hashChain('Qp3z', '7vKm', 'device-1'), /^[0-9a-f]{64}$/);
});

test('an envelope round-trips and has the documented cipher length', () => {
  const text = wire.encode(KEY, { en: 'PT', data: { cturn: 1, msg: 'ā/"' } });
  assert.deepStrictEqual(wire.decode(KEY, text), { en: 'PT', data: { cturn: 1, msg: 'ā/"' } });
  const five = Buffer.from(xxtea.encrypt(Buffer.from('12345'), Buffer.from(KEY)));
  assert.strictEqual(five.length, 12);
});

test('what the client sends decodes, with its string values', () => {
  const plain = `{"en":"SM","data":${clientText({ sno: 3, pack: true, uid: 'a/b' })}}`;
  assert.strictEqual(plain, '{"en":"SM","data":{"pack":"true","sno":"3","uid":"a/b"}}');
  const text = Buffer.from(xxtea.encrypt(Buffer.from(plain), Buffer.from(KEY))).toString('base64');
  assert.deepStrictEqual(wire.decode(KEY, text), { en: 'SM', data: { pack: 'true', sno: '3', uid: 'a/b' } });
});

test('damaged or foreign texts decode to nothing', () => {
  const good = wire.encode(KEY, { en: 'GI', data: {} });
  const flipped = Buffer.from(good, 'base64');
  flipped[0] ^= 1;
  const single = Buffer.alloc(4).toString('base64');
  const enc = (s) => Buffer.from(xxtea.encrypt(Buffer.from(s), Buffer.from(KEY))).toString('base64');
  const cases = [
    ['', 'empty'], ['%%%', 'not Base64'], [single, 'a single length word'], [flipped.toString('base64'), 'flipped bit'],
    [wire.encode('another-key-1234', { en: 'GI', data: {} }), 'other key'], [enc('{"en":'), 'not JSON'],
    [enc('{"data":{}}'), 'no code'], [enc('{"en":"GI","data":[1]}'), 'array data'], [enc('"GI"'), 'not an object'],
    [42, 'not a string'],
  ];
  for (const [text, why] of cases) assert.strictEqual(wire.decode(KEY, text), null, why);
});
