'use strict';
// Puts the server together: settings, store, socket.io with the request dispatch, HTTP.
const http = require('http');
const path = require('path');
const { Server: SocketServer } = require('socket.io');
const wire = require('./wire');
const { Store } = require('./store');
const { Hub } = require('./hub');
const { Clock } = require('./clock');
const { Rng } = require('./rng');
const { Lobby, refuse } = require('./lobby');
const { Progress } = require('./progress');
const { Accounts } = require('./account');
const { Social } = require('./social');
const { Control } = require('./control');
const { HttpSide, isLoopback } = require('./http');

const ROOT = path.join(__dirname, '..');

function routes(accounts, lobby, social) {
  const relay = (en) => (s, d) => social.relay(s, en, d);
  const unsupported = (en, msg) => (s) => refuse(s, en, msg);
  return {
    GUI: (s, d) => accounts.userInfo(s, d),
    UUI: (s, d) => accounts.rename(s, d),
    DELETE_SELF: (s) => accounts.deleteSelf(s),
    TOP_USER: (s) => accounts.topUsers(s),
    RWB: (s) => accounts.rewardVideo(s),
    LI: (s) => accounts.levelInfo(s),
    PLAY: (s, d, u) => lobby.play(s, u, d),
    PRR: (s, d, u) => lobby.privateTable(s, u, d),
    JRB: (s, d, u) => lobby.joinById(s, u, d),
    SR: (s, d, u) => lobby.sitDown(s, u, d),
    USR: (s, d, u) => lobby.standUp(s, u),
    RU: (s) => lobby.leave(s),
    SWITCH: (s, d, u) => lobby.switchTable(s, u),
    TUI: (s, d) => lobby.tableUserInfo(s, d),
    CRI: (s) => (s.table ? s.send('CRI', s.table.describe()) : refuse(s, 'CRI', 'not at a table')),
    GRP: (s) => (s.table ? s.send('GRP', s.table.describe().property) : refuse(s, 'GRP', 'not at a table')),
    GRUI: (s) => s.send('GRUI', {}),
    GLM: (s, d) => lobby.lastMoves(s, d),
    CR: unsupported('CR', 'tables are made by PLAY and PRR'),
    JR: unsupported('JR', 'tables are joined by PLAY and JRB'),
    CRP: unsupported('CRP', 'table properties are fixed'),
    STARTGAME: unsupported('STARTGAME', 'rounds start by themselves'),
    STOPGAME: unsupported('STOPGAME', 'rounds start by themselves'),
    SM: (s, d) => lobby.move(s, d),
    SHOW_CARD: (s) => lobby.see(s),
    SIDE_SHOW_REQUEST_PROCESS: (s, d) => lobby.sideShowAnswer(s, d),
    PACK: (s) => lobby.pack(s),
    SENDCHAT: relay('SENDCHAT'),
    SENDMSG: relay('SENDMSG'),
    SENDOPER: relay('SENDOPER'),
    SEND_GIFTS: (s, d) => social.sendGift(s, d),
    SDT: (s, d) => social.tip(s, d),
    GI: (s) => social.giftInfo(s),
    GFI: (s) => social.friendInfo(s),
    SNTF: (s, d) => social.notify(s, d),
    GN: (s) => social.notifications(s),
    DN: (s, d) => social.deleteNotification(s, d),
  };
}

// options: {port, host, data, settings, test, seed, speed, assetsDir}
async function startServer(options) {
  const { settings } = options;
  if (options.test && !isLoopback(options.host) && options.host !== 'localhost') {
    throw new Error('test mode listens on loopback only: use --host 127.0.0.1');
  }
  const store = new Store(options.data);
  for (const g of settings.graphUsers) store.putGraphUser(g);
  const clock = new Clock(options.test ? options.speed : 1);
  const rng = new Rng(options.test ? options.seed : undefined);
  const hub = new Hub(settings.wireKey);
  const progress = new Progress({ store });
  const lobby = new Lobby({ settings, store, hub, clock, rng, progress });
  const social = new Social({ store, hub, clock });
  const control = options.test ? new Control({ hub, store, clock, lobby }) : null;
  const testHooks = control || { takeSignupRefusal: () => null };
  const accounts = new Accounts({ settings, store, hub, clock, lobby, social, testHooks });
  const handlers = routes(accounts, lobby, social);
  const httpSide = new HttpSide({
    settings, store, hub, lobby, control,
    assetsDir: options.assetsDir || path.join(ROOT, 'assets'), pagesDir: path.join(ROOT, 'pages'),
  });

  const server = http.createServer((req, res) => httpSide.handle(req, res));
  const io = new SocketServer(server, { allowEIO3: true, serveClient: false, cors: { origin: false } });

  io.on('connection', (socket) => {
    const session = hub.add(socket);
    socket.on('req', (textIn) => {
      const envelope = wire.decode(settings.wireKey, textIn);
      if (!envelope) return; // undecodable traffic is dropped, as the client does
      try {
        if (envelope.en === 'SIGNUP') return accounts.signUp(session, envelope.data);
        const handler = handlers[envelope.en];
        if (!handler) return refuse(session, envelope.en, 'unknown request');
        if (!session.signedIn) return refuse(session, envelope.en, 'sign up first');
        const user = store.user(session.uid);
        if (!user) return refuse(session, envelope.en, 'sign up first');
        handler(session, envelope.data, user);
      } catch (e) {
        console.error(`devserver: ${envelope.en} failed`, e);
        refuse(session, envelope.en, 'server error');
      }
    });
    socket.on('disconnect', () => {
      try {
        if (session.uid) accounts.signOut(session);
      } catch (e) {
        console.error('devserver: sign-out failed', e);
      } finally {
        hub.remove(session);
      }
    });
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(options.port, options.host, resolve);
  });

  return {
    port: server.address().port,
    lobby, store, hub, clock,
    async close() {
      lobby.stop();
      clock.stop();
      await new Promise((resolve) => io.close(() => resolve()));
      const closed = new Promise((resolve) => server.close(() => resolve()));
      server.closeAllConnections();
      await closed;
      store.close();
    },
  };
}

module.exports = { startServer };
