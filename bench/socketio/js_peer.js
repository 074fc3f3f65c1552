// The official JavaScript client (npm socket.io-client) on the same echo server and the
// same two measurements as bench_socketio. Usage: node js_peer.js <port> [3]
"use strict";
const path = require("path");
const { io } = require(path.join(__dirname, "../../tests/unit/engine-services/sioserver/node_modules/socket.io-client"));

const port = process.argv[2];
const text = "x".repeat(300);
const socket = io(`http://127.0.0.1:${port}`, { transports: ["websocket"] });

function roundTrips(count) {
  return new Promise((resolve) => {
    const micros = [];
    let start;
    const next = () => {
      if (micros.length === count) {
        socket.off("res", onRes);
        micros.sort((a, b) => a - b);
        return resolve({ median: micros[count >> 1], p99: micros[Math.floor((count * 99) / 100)] });
      }
      start = process.hrtime.bigint();
      socket.emit("req", text);
    };
    const onRes = () => {
      micros.push(Number(process.hrtime.bigint() - start) / 1000);
      next();
    };
    socket.on("res", onRes);
    next();
  });
}

function throughput(total, window) {
  return new Promise((resolve) => {
    let sent = 0, got = 0;
    const start = process.hrtime.bigint();
    const pump = () => {
      while (sent < total && sent - got < window) {
        socket.emit("req", text);
        sent++;
      }
    };
    const onRes = () => {
      got++;
      if (got === total) {
        socket.off("res", onRes);
        const seconds = Number(process.hrtime.bigint() - start) / 1e9;
        return resolve(total / seconds);
      }
      pump();
    };
    socket.on("res", onRes);
    pump();
  });
}

socket.on("connect", async () => {
  await roundTrips(500); // warm-up
  const rt = await roundTrips(5000);
  const rates = [];
  for (let i = 0; i < 3; i++) rates.push(await throughput(20000, 100));
  rates.sort((a, b) => a - b);
  console.log(
    `js socket.io-client: median_us=${rt.median.toFixed(1)} p99_us=${rt.p99.toFixed(1)} msgs_per_s=${rates[1].toFixed(0)}`
  );
  socket.close();
  process.exit(0);
});
socket.on("connect_error", (e) => {
  console.error("js peer cannot connect:", e.message);
  process.exit(1);
});
