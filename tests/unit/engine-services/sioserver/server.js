// Local peers for the socket.io client tests. Prints "PORT <n>" once listening on loopback.
//   node server.js echo [--ping-interval ms] [--ping-timeout ms] [--max-payload bytes] [--recovery]
//     a real socket.io@4 server (allowEIO3). On "req" it answers "res" with the same text,
//     except for a few commands: "please-disconnect" (server-side disconnect),
//     "please-noarg" (an event without arguments), "please-object" (an object argument),
//     "please-send" (a plain send(), the event "message").
//   node server.js silent   handshakes (either protocol), joins "/", then never speaks again.
//   node server.js garbage <frame>   handshakes, joins "/", then sends <frame>.
//   node server.js refuse   answers the namespace join with CONNECT_ERROR.
// Any mode takes --tls <key.pem> <cert.pem> to listen with TLS instead.
"use strict";
const fs = require("fs");
const http = require("http");
const https = require("https");

const mode = process.argv[2] || "echo";
const args = process.argv.slice(3);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? Number(args[i + 1]) : fallback;
};

const tls = args.indexOf("--tls");
const httpServer =
  tls >= 0
    ? https.createServer({ key: fs.readFileSync(args[tls + 1]), cert: fs.readFileSync(args[tls + 2]) })
    : http.createServer();

if (mode === "echo") {
  const { Server } = require("socket.io");
  const opts = {
    allowEIO3: true,
    transports: ["websocket"],
    pingInterval: option("--ping-interval", 25000),
    pingTimeout: option("--ping-timeout", 20000),
    maxHttpBufferSize: option("--max-payload", 1e6),
  };
  if (args.includes("--recovery")) opts.connectionStateRecovery = {};
  const io = new Server(httpServer, opts);
  io.on("connection", (socket) => {
    socket.on("req", (text) => {
      if (text === "please-disconnect") return socket.disconnect(true);
      if (text === "please-noarg") return socket.emit("res");
      if (text === "please-object") return socket.emit("res", { a: [1, "x"] }, 2);
      if (text === "please-send") return socket.send("plain");
      socket.emit("res", text);
    });
  });
} else {
  const { WebSocketServer } = require("ws");
  const wss = new WebSocketServer({ server: httpServer });
  wss.on("connection", (ws, req) => {
    const v3 = /EIO=3/.test(req.url);
    ws.send('0{"sid":"s1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000}');
    const joined = () => {
      if (mode === "refuse") return ws.send(v3 ? '44"not allowed"' : '44{"message":"not allowed"}');
      ws.send(v3 ? "40" : '40{"sid":"n1"}');
      if (mode === "garbage") ws.send(process.argv[3] || "");
    };
    if (v3) joined();
    ws.on("message", (data) => {
      if (!v3 && data.toString() === "40") joined();
    });
  });
}

httpServer.listen(0, "127.0.0.1", () => {
  process.stdout.write(`PORT ${httpServer.address().port}\n`);
});
