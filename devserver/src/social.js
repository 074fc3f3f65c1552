'use strict';
// Social requests: chat, messages and operations (to the room or one member), gifts, dealer tips,
// friends and their online notices, invitations stored as notifications.
const gifts = require('./gifts');
const { int, text } = require('./fields');
const { refuse } = require('./lobby');

const MAX_TEXT = 300;
const MAX_TIP = 100000;
const MAX_INVITATION = 1000;
const FRIEND_LIST_DELAY = 1000;

class Social {
  constructor({ store, hub, clock }) {
    this.store = store;
    this.hub = hub;
    this.clock = clock;
  }

  // "SENDCHAT", "SENDMSG", "SENDOPER": the room gets the text, the sender the "…D" answer.
  relay(session, en, d) {
    const msg = text(d.msg);
    const type = text(d.type);
    const table = session.table;
    if (type !== 'NORMAL' && type !== 'PRIVATE') return refuse(session, `${en}D`, 'unknown message type');
    if (msg.length === 0 || msg.length > MAX_TEXT) return refuse(session, `${en}D`, 'the text must have 1 to 300 characters');
    if (!table) return refuse(session, `${en}D`, 'not at a table');
    const user = this.store.user(session.uid);
    const out = { msg, type, senderId: session.uid, un: user.uname, roomId: table.id };
    if (en === 'SENDOPER' && d.oper !== undefined) out.oper = text(d.oper);
    if (type === 'NORMAL') {
      table.broadcast(en, out);
    } else {
      const receiverId = text(d.receiverId);
      const receiver = table.humanSessions().find((s) => s.uid === receiverId);
      const robot = table.players().some((p) => p.isRobot && p.id === receiverId);
      if (!receiver && !robot) return refuse(session, `${en}D`, 'that player is not at this table');
      if (receiver) receiver.send(en, { ...out, receiverId });
    }
    session.send(`${en}D`, { msg, type });
  }

  sendGift(session, d) {
    const g = gifts.gift(int(d.gift_id));
    const to = text(d.send_to);
    const table = session.table;
    if (!g) return refuse(session, 'SEND_GIFTS', 'no such gift');
    if (!table || !table.players().some((p) => p.id === to) && !table.humanSessions().some((s) => s.uid === to)) {
      return refuse(session, 'SEND_GIFTS', 'the receiver is not at this table');
    }
    if (!this.pay(session, g.price)) return refuse(session, 'SEND_GIFTS', "you don't have enough chips");
    const chips = this.store.user(session.uid).chips;
    session.send('SEND_GIFTS', { gift_id: g._id, send_to: to, price: g.price, chips });
    table.broadcast('SEND_GIFTS_INFO', { from: session.uid, to, gift: g.gifts, gift_id: g._id });
  }

  tip(session, d) {
    const amount = int(d.chips);
    const table = session.table;
    const player = session.player;
    if (!table || !player || table.seatOf(player) < 0) return refuse(session, 'DT', 'sit at a table to tip');
    if (!(amount > 0 && amount <= MAX_TIP)) return refuse(session, 'DT', 'not a tip amount');
    if (!this.pay(session, amount)) return refuse(session, 'DT', "you don't have enough chips");
    table.broadcast('DT', { chips: amount, sno: table.seatOf(player) + 1, id: session.uid });
  }

  // Takes chips for a gift or tip: from the seated stack when there is one, else the account.
  pay(session, amount) {
    const table = session.table;
    const player = session.player;
    if (table && player && table.seatOf(player) >= 0 && table.mode !== 'T') {
      if (player.chips < amount) return false;
      table.addChips(player, -amount, true);
      return true;
    }
    const user = this.store.user(session.uid);
    if (user.chips < amount) return false;
    this.store.updateUser(user.id, { chips: user.chips - amount });
    return true;
  }

  giftInfo(session) {
    session.send('GI', gifts.catalogue());
  }

  friendInfo(session) {
    const user = this.store.user(session.uid);
    session.send('GFI', this.store.friendAccounts(user).map((f) => ({
      _id: f.id, uname: f.uname, chips: f.chips, pushid: f.pushid || '', online: !!this.hub.online(f.id),
    })));
  }

  // An invitation to a friend: kept until the friend deletes it, announced at once when online.
  notify(session, d) {
    const receiver = this.store.user(text(d.frndid));
    const sender = this.store.user(session.uid);
    const property = d.property && typeof d.property === 'object' ? d.property : {};
    const msg = text(property.msg);
    if (!receiver) return refuse(session, 'SNTF', 'no such user');
    if (!this.store.areFriends(sender, receiver)) return refuse(session, 'SNTF', 'you can only invite friends');
    if (msg.length === 0 || msg.length > MAX_INVITATION) {
      return refuse(session, 'SNTF', 'the invitation text must have 1 to 1000 characters');
    }
    const n = this.store.addNotification(sender.id, receiver.id, msg);
    session.send('SNTF', { nid: n.nid, frndid: receiver.id });
    const online = this.hub.online(receiver.id);
    if (online) online.send('PN', { senderId: sender.id, receiverId: receiver.id, nid: n.nid, un: sender.uname, msg });
  }

  notifications(session) {
    session.send('GN', this.store.notificationsFor(session.uid).map((n) => ({
      nid: n.nid, senderId: n.sender, receiverId: n.receiver, property: { msg: n.msg },
    })));
  }

  deleteNotification(session, d) {
    const nid = text(d.nid);
    if (!this.store.deleteNotification(nid, session.uid)) {
      return session.send('DN', { nid }, { err: true, msg: 'no such notification' });
    }
    session.send('DN', { nid });
  }

  // After a sign-up: the friend list (a moment later, once the lobby listens), and "OFN" to the
  // friends who are online.
  cameOnline(session, user) {
    this.clock.after(FRIEND_LIST_DELAY, () => {
      if (session.uid === user.id && !session.closed) this.friendInfo(session);
    });
    this.tellFriends(user, 1);
  }

  wentOffline(uid) {
    const user = this.store.user(uid);
    if (user) this.tellFriends(user, 0);
  }

  tellFriends(user, onOff) {
    for (const f of this.store.friendAccounts(user)) {
      const s = this.hub.online(f.id);
      if (s) s.send('OFN', { un: user.uname, id: user.id, on_off: onOff });
    }
  }
}

module.exports = { Social };
