// Cross-check of the client's cipher against the independent xxtea-node package.
// Reads lines "<key hex> <plain hex> <cipher hex>" made by the C++ side from stdin. For each it
// checks that xxtea-node decrypts the C++ cipher text to the plain text, and prints the
// cipher text xxtea-node makes of the same plain text, in hex, for the C++ side to decrypt.
// Exits 1 on the first disagreement.
'use strict';
const xxtea = require('xxtea-node');

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => { input += chunk; });
process.stdin.on('end', () => {
  const out = [];
  for (const line of input.split('\n')) {
    if (!line) continue;
    const [keyHex, plainHex, cipherHex] = line.split(' ');
    const key = Buffer.from(keyHex, 'hex');
    const plain = Buffer.from(plainHex, 'hex');
    const decrypted = Buffer.from(xxtea.decrypt(Buffer.from(cipherHex, 'hex'), key) || []);
    if (!decrypted.equals(plain)) {
      process.stderr.write(`xxtea-node cannot read our cipher of ${plain.length} bytes\n`);
      process.exit(1);
    }
    out.push(Buffer.from(xxtea.encrypt(plain, key)).toString('hex'));
  }
  process.stdout.write(out.join('\n') + '\n');
});
