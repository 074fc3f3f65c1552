'use strict';
// Account requests: sign-up (guest and Facebook) with its refusals and the daily bonus, profile,
// rename, deletion of the own data, the leaderboard and the rewarded-video bonus.
const wire = require('./wire');
const { text } = require('./fields');
const { refuse } = require('./lobby');

const MAX_NAME = 20;
const TOP_COUNT = 10;

function versionBelow(version, minimum) {
  const a = String(version).split('.').map((n) => parseInt(n, 10) || 0);
  const b = String(minimum).split('.').map((n) => parseInt(n, 10) || 0);
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    if ((a[i] || 0) !== (b[i] || 0)) return (a[i] || 0) < (b[i] || 0);
  }
  return false;
}

function cleanName(v) {
  const name = text(v).trim();
  // eslint-disable-next-line no-control-regex
  if (name.length === 0 || [...name].length > MAX_NAME || /[\u0000-\u001f\u007f]/.test(name)) return null;
  return name;
}

class Accounts {
  constructor({ settings, store, hub, clock, lobby, social, testHooks }) {
    Object.assign(this, { settings, store, hub, clock, lobby, social, testHooks });
  }

  isBanned(dids) {
    const { hashPrefix, hashSuffix } = this.settings;
    return this.settings.bannedDevices.some((d) =>
      d === dids || (!/^[0-9a-f]{64}$/.test(d) && wire.hashChain(hashPrefix, hashSuffix, d) === dids));
  }

  // Returns the refusal {msg, data} of a sign-up, or null when it may go on.
  refusal(d) {
    const scripted = this.testHooks.takeSignupRefusal();
    if (scripted) return scripted;
    if (text(d.ak) !== this.settings.appKey) return { msg: 'This application is not recognised.', data: {} };
    if (versionBelow(text(d.vno), this.settings.minVersion)) {
      return { msg: 'A new version is available. Please update to continue.', data: { isBan: 0 } };
    }
    if (this.isBanned(text(d.dids))) return { msg: 'This device has been blocked.', data: { isBan: 1 } };
    const country = text(d.country_code).toUpperCase();
    if (this.settings.deniedCountries.map((c) => c.toUpperCase()).includes(country)) {
      return { msg: 'The game is not available in your country.', data: { isCountryDeny: true } };
    }
    return null;
  }

  signUp(session, d) {
    const refused = this.refusal(d) || this.checkIdentity(d);
    if (refused) return session.send('SIGNUP', refused.data, { err: true, msg: refused.msg });
    const user = text(d.ut) === 'GUEST' ? this.guest(d) : this.facebook(d);
    if (session.uid && session.uid !== user.id) this.signOut(session);
    const older = this.hub.bind(session, user.id);
    if (older) {
      this.lobby.leaveTable(older);
      this.hub.unbind(older);
      older.close();
    }
    const bonus = this.dailyBonus(this.store.user(user.id));
    const fresh = this.store.user(user.id);
    session.send('SIGNUP', this.signUpData(fresh, bonus));
    this.social.cameOnline(session, fresh);
  }

  checkIdentity(d) {
    const ut = text(d.ut);
    if (!/^[0-9a-f]{64}$/.test(text(d.dids))) return { msg: 'The device could not be identified.', data: {} };
    if (ut === 'GUEST') return cleanName(d.uname) ? null : { msg: 'Please choose a name.', data: {} };
    if (ut !== 'FACEBOOK') return { msg: 'Unknown login type.', data: {} };
    const fbid = text(d.fbid);
    const { hashPrefix, hashSuffix } = this.settings;
    if (!/^[0-9]{1,30}$/.test(fbid) || text(d.enc_fbid) !== wire.hashChain(hashPrefix, hashSuffix, fbid)) {
      return { msg: 'The Facebook login could not be verified.', data: {} };
    }
    if (this.settings.verifyFacebookToken) {
      const g = this.store.graphUserByToken(text(d.oft));
      if (!g || g.id !== fbid) return { msg: 'The Facebook login could not be verified.', data: {} };
    }
    return null;
  }

  guest(d) {
    const dids = text(d.dids);
    const uname = cleanName(d.uname);
    const common = { pushid: text(d.pushid), country: text(d.country_code), email: text(d.email) };
    const existing = this.store.guestByDevice(dids);
    if (existing) {
      this.store.updateUser(existing.id, { uname, ...common });
      return existing;
    }
    return this.store.createUser({ kind: 'GUEST', dids, uname, chips: this.settings.guestChips, ...common });
  }

  facebook(d) {
    const fbid = text(d.fbid);
    const graph = this.store.graphUserById(fbid);
    const uname = cleanName(d.uname) || (graph && graph.name) || `Player ${fbid.slice(-4)}`;
    const common = { pushid: text(d.pushid), country: text(d.country_code), email: text(d.email) };
    if (graph) this.store.addFriends(fbid, graph.friends);
    const existing = this.store.facebookUser(fbid);
    if (existing) {
      this.store.updateUser(existing.id, { uname, ...common });
      return existing;
    }
    return this.store.createUser({
      kind: 'FACEBOOK', fbid, dids: text(d.dids), uname, chips: this.settings.facebookChips, ...common,
    });
  }

  // Six-day cycle: a sign-in on a new calendar day pays the next day's amount when the last bonus
  // was yesterday, else starts again at day 1.
  dailyBonus(user) {
    const amounts = this.settings.dailyBonus;
    const today = this.clock.today();
    if (user.bonus_date === today) return { isdb: 0, day: user.bonus_day, bonus: amounts[user.bonus_day - 1] || 0 };
    const day = user.bonus_date === this.clock.today(-1) ? (user.bonus_day % 6) + 1 : 1;
    this.store.updateUser(user.id, { bonus_date: today, bonus_day: day, chips: user.chips + amounts[day - 1] });
    return { isdb: 1, day, bonus: amounts[day - 1] };
  }

  signUpData(user, dbInfo) {
    const s = this.settings;
    return {
      _id: user.id, uname: user.uname, ut: user.kind, chips: user.chips, cli: user.level, clp: user.clp,
      hcard: user.hcard ? JSON.parse(user.hcard) : null, ukey: user.ukey, dbInfo,
      TBUYI: s.tableBuyIns, PBUYI: s.privateBuyIns, DBS: s.dailyBonus, IS_DELETE_ON: s.deleteOn,
      REWARD_VIDEO_TIME_IN_MINUTES: s.rewardVideoMinutes, REWARD_VIDEO_BONUS_CHIPS: s.rewardVideoChips,
    };
  }

  signOut(session) {
    this.lobby.leaveTable(session);
    const uid = session.uid;
    this.hub.unbind(session);
    if (uid) this.social.wentOffline(uid);
  }

  userInfo(session, d) {
    const uid = text(d.uid);
    const user = this.store.user(uid);
    if (user) {
      const own = uid === session.uid;
      return session.send('GUI', {
        _id: user.id, uname: user.uname, chips: user.chips, pushid: user.pushid || '', cli: user.level,
        clp: user.clp, ip: own ? session.ip : '', port: own ? session.port : 0, online: !!this.hub.online(uid),
      });
    }
    const robot = this.lobby.robotById(uid);
    if (robot) {
      return session.send('GUI', {
        _id: robot.id, uname: robot.name, chips: robot.chips, pushid: '', cli: robot.stats.cli, ip: '', port: 0,
      });
    }
    refuse(session, 'GUI', 'no such user');
  }

  rename(session, d) {
    const fields = d.fields && typeof d.fields === 'object' ? d.fields : {};
    const uname = cleanName(fields.uname);
    if (!uname) return session.send('UUI', {}, { err: true, msg: 'the name must have 1 to 20 characters' });
    this.store.updateUser(session.uid, { uname });
    if (session.player) session.player.name = uname;
    session.send('UUI', { uname }, { msg: 'SUCCESS' });
  }

  deleteSelf(session) {
    const uid = session.uid;
    this.signOut(session);
    this.store.deleteUser(uid);
    session.send('DELETE_SELF', { msg: 'Your account and its data have been deleted.' });
  }

  topUsers(session) {
    const entry = (u) => ({ _id: u.id, uname: u.uname, chips: u.chips });
    const all = this.store.topUsers(TOP_COUNT).map((u, i) => ({ ...entry(u), rank: i + 1 }));
    const me = this.store.user(session.uid);
    session.send('TOP_USER', { allUserInfo: all, userInfo: { ...entry(me), rank: this.store.rankOf(me) } });
  }

  // The client's own clock decides when a video may be offered; the server allows one bonus per
  // waiting time (less a little slack for the client's rounding).
  rewardVideo(session) {
    const user = this.store.user(session.uid);
    const wait = Math.max(0, this.settings.rewardVideoMinutes * 60000 - 5000) / this.clock.speed;
    if (user.last_rwb && Date.now() - user.last_rwb < wait) return refuse(session, 'RWB', 'the next bonus is not ready yet');
    const chips = user.chips + this.settings.rewardVideoChips;
    this.store.updateUser(user.id, { chips, last_rwb: Date.now() });
    session.send('RWB', { msg: 'SUCCESS', chips, bonus: this.settings.rewardVideoChips });
  }

  levelInfo(session) {
    const user = this.store.user(session.uid);
    session.send('LI', { cli: user.level, clp: user.clp });
  }
}

module.exports = { Accounts };
