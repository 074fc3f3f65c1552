'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { loadSettings } = require('../src/settings');
const { parseArgs } = require('../src/args');
const { tempDir, removeDir } = require('./support');

const dir = tempDir();
test.after(() => removeDir(dir));

function configFile(content) {
  const file = path.join(dir, `config-${Math.random()}.json`);
  fs.writeFileSync(file, typeof content === 'string' ? content : JSON.stringify(content));
  return file;
}

test('a config in the client\'s settings format: shared names apply, text values are read, others are ignored', () => {
  const client = loadSettings(path.join(__dirname, '..', '..', 'config', 'defaults.json'));
  assert.deepStrictEqual([client.wireKey, client.hashPrefix, client.hashSuffix, client.appKey], ['k5rw8qm4td6yb7ne', 'Qp3z', '7vKm', 'zarnovi-app-1']);
  const s = loadSettings(configFile({
    wireKey: 'otherkey12345678', turnTimer: '15', bannedDevices: 'a, b', verifyFacebookToken: 'false',
    publicBoots: [50, 500], gameServerHost: '10.0.0.1',
  }));
  assert.deepStrictEqual([s.wireKey, s.turnTimer, s.bannedDevices, s.verifyFacebookToken, s.publicBoots],
    ['otherkey12345678', 15, ['a', 'b'], false, [50, 500]]);
  assert.strictEqual(s.gameServerHost, undefined);
  const desk = loadSettings(configFile({ facebookId: '42', facebookName: 'Me', facebookToken: 'tok' }));
  assert.deepStrictEqual([desk.graphUsers[0].id, desk.graphUsers[0].name, desk.graphUsers[0].token], ['42', 'Me', 'tok']);
  assert.ok(desk.graphUsers[1].friends.includes('42'), 'the friends know the new id');
});

test('broken configs and command lines say what is wrong', () => {
  const configs = [
    ['{', /config/], ['[1]', /not a JSON object/], [{ turnTimer: 'soon' }, /turnTimer/], [{ dailyBonus: [1, 2] }, /six/],
    [{ publicBoots: [0] }, /publicBoots/], [{ wireKey: '' }, /wireKey/],
  ];
  for (const [content, message] of configs) assert.throws(() => loadSettings(configFile(content)), message);
  assert.throws(() => loadSettings('/nonexistent/config.json'), /nonexistent/);
  const lines = [
    [['--port', '70000', '--data', 'd'], /port/], [['--seed', '1', '--data', 'd'], /--test/], [['--test', '--data', 'd', '--speed', '0'], /speed/],
  ];
  for (const [args, message] of lines) assert.throws(() => parseArgs(args), message);
  assert.deepStrictEqual(parseArgs(['--data', 'd', '--test', '--seed', '4', '--speed', '2.5', '--port', '0']),
    { port: 0, host: '127.0.0.1', data: 'd', config: null, test: true, seed: 4, speed: 2.5 });
});
