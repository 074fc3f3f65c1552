'use strict';
// Settings: compiled-in defaults, overridden by a --config file in the client's settings format.
const fs = require('fs');

const DEFAULTS = {
  wireKey: 'k5rw8qm4td6yb7ne',
  hashPrefix: 'Qp3z',
  hashSuffix: '7vKm',
  appKey: 'zarnovi-app-1',
  minVersion: '0',
  bannedDevices: [],
  deniedCountries: [],
  country: 'IN;IND;India',
  guestChips: 50000,
  facebookChips: 100000,
  turnTimer: 20,
  publicBoots: [100, 500, 1000, 5000, 10000],
  tableBuyIns: [1000, 5000, 10000, 50000, 100000],
  privateBuyIns: [100, 500, 1000, 5000, 10000],
  dailyBonus: [1000, 2000, 3000, 4000, 5000, 10000],
  rewardVideoMinutes: 2,
  rewardVideoChips: 1000,
  deleteOn: 0,
  verifyFacebookToken: true,
  graphUsers: [
    {
      token: 'desktop-token',
      id: '100000000000001',
      name: 'Desktop Player',
      friends: ['100000000000002', '100000000000003'],
    },
    { token: 'friend2-token', id: '100000000000002', name: 'Asha Friend', friends: ['100000000000001'] },
    { token: 'friend3-token', id: '100000000000003', name: 'Ravi Friend', friends: ['100000000000001'] },
  ],
};

// The client's settings file stores every value as text; numbers and lists may come as either.
function coerce(name, value) {
  const def = DEFAULTS[name];
  if (typeof def === 'number') {
    const n = Number(value);
    if (!Number.isFinite(n)) throw new Error(`setting ${name}: not a number`);
    return n;
  }
  if (typeof def === 'boolean') return value === true || value === 'true' || value === '1' || value === 1;
  if (Array.isArray(def)) {
    const list = typeof value === 'string' ? (value === '' ? [] : value.split(',').map((s) => s.trim())) : value;
    if (!Array.isArray(list)) throw new Error(`setting ${name}: not a list`);
    return typeof def[0] === 'number' ? list.map(Number) : list;
  }
  return String(value);
}

function validate(s) {
  for (const name of ['publicBoots', 'tableBuyIns', 'privateBuyIns', 'dailyBonus']) {
    const list = s[name];
    if (list.length === 0 || !list.every((n) => Number.isInteger(n) && n > 0)) {
      throw new Error(`setting ${name}: needs positive whole numbers`);
    }
  }
  if (s.dailyBonus.length !== 6) throw new Error('setting dailyBonus: needs six amounts');
  if (s.wireKey.length === 0) throw new Error('setting wireKey: empty');
  if (!(s.turnTimer > 0)) throw new Error('setting turnTimer: must be positive');
  return s;
}

// The desktop runner's Facebook identity ("facebookId", "facebookName", "facebookToken" in the
// client's file) becomes the graph's first user, so one file configures both sides.
function useDesktopIdentity(graphUsers, parsed) {
  const me = graphUsers[0];
  const oldId = me.id;
  if (typeof parsed.facebookId === 'string' && parsed.facebookId !== '') me.id = parsed.facebookId;
  if (typeof parsed.facebookName === 'string' && parsed.facebookName !== '') me.name = parsed.facebookName;
  if (typeof parsed.facebookToken === 'string' && parsed.facebookToken !== '') me.token = parsed.facebookToken;
  for (const g of graphUsers.slice(1)) g.friends = g.friends.map((f) => (f === oldId ? me.id : f));
}

function loadSettings(configFile) {
  const settings = structuredClone(DEFAULTS);
  if (!configFile) return settings;
  let parsed;
  try {
    parsed = JSON.parse(fs.readFileSync(configFile, 'utf8'));
  } catch (e) {
    throw new Error(`config ${configFile}: ${e.message}`);
  }
  if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) {
    throw new Error(`config ${configFile}: not a JSON object`);
  }
  // Names the server does not know belong to the client (host, port, addresses): ignored.
  for (const [name, value] of Object.entries(parsed)) {
    if (name in DEFAULTS) settings[name] = coerce(name, value);
  }
  if (!('graphUsers' in parsed)) useDesktopIdentity(settings.graphUsers, parsed);
  return validate(settings);
}

module.exports = { loadSettings };
