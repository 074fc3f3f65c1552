'use strict';
// The envelope on the socket: JSON text, XXTEA-encrypted with the wire key, as Base64.
const crypto = require('crypto');
const xxtea = require('xxtea-node');

function encode(key, envelope) {
  const plain = Buffer.from(JSON.stringify(envelope), 'utf8');
  return Buffer.from(xxtea.encrypt(plain, Buffer.from(key, 'utf8'))).toString('base64');
}

// Returns the parsed envelope, or null for anything that is not a well-formed one.
function decode(key, text) {
  if (typeof text !== 'string' || text.length === 0) return null;
  const cipher = Buffer.from(text, 'base64');
  // A single word can only be the length word: nothing was encrypted.
  if (cipher.length < 8) return null;
  const plain = xxtea.decrypt(cipher, Buffer.from(key, 'utf8'));
  if (!plain) return null;
  let envelope;
  try {
    envelope = JSON.parse(Buffer.from(plain).toString('utf8'));
  } catch {
    return null;
  }
  if (!envelope || typeof envelope !== 'object' || typeof envelope.en !== 'string') return null;
  if (envelope.data === undefined || envelope.data === null) envelope.data = {};
  if (typeof envelope.data !== 'object' || Array.isArray(envelope.data)) return null;
  return envelope;
}

function sha256Hex(text) {
  return crypto.createHash('sha256').update(text, 'utf8').digest('hex');
}

// The salted chain with which the client hides device and Facebook ids.
function hashChain(prefix, suffix, value) {
  let v = value;
  for (let i = 0; i < 3; i++) v = sha256Hex(prefix + v + suffix);
  return v;
}

module.exports = { encode, decode, hashChain, sha256Hex };
