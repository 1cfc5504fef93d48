// What the browser tests and the benchmark share: a static server for the
// site on a free port of 127.0.0.1, headless Chromium with a fresh profile,
// and a DevTools connection to its page.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".wav": "audio/wav",
  ".txt": "text/plain; charset=utf-8",
  ".fnt": "text/plain; charset=utf-8",
};

// Serves root on 127.0.0.1 at a free port. extra(url) may answer a path
// itself (for test pages and scripts): a {type, body} (with a status and
// headers when not 200), {hang: true} for an answer that never comes,
// {respond(req, res)} for one the caller writes itself, or null. served lists
// every answer sent: its path, its bytes (status and header lines and body)
// and the machine's clock when it was sent, in milliseconds.
function startServer(root, extra) {
  const served = [];
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split("?")[0]);
    res.on("finish", () => {
      const head = Object.entries(res.getHeaders()).reduce((n, [k, v]) => n + k.length + String(v).length + 4, 17);
      served.push({ url, bytes: head + (res.bodyBytes || 0), at: Date.now() });
    });
    const own = extra ? extra(url) : null;
    if (own) {
      if (own.hang) return;  // an answer that never comes
      if (own.respond) return own.respond(req, res);
      res.writeHead(own.status || 200, { "Content-Type": own.type, "Cache-Control": "no-store", ...(own.headers || {}) });
      res.bodyBytes = Buffer.byteLength(own.body);
      res.end(own.body);
      return;
    }
    const file = path.normalize(path.join(root, url === "/" ? "index.html" : url));
    if (!file.startsWith(path.normalize(root + path.sep))) {
      res.writeHead(403);
      res.end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.bodyBytes = data.length;
      res.writeHead(200, {
        "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
        "Content-Length": data.length,
        "Cache-Control": "no-store",
      });
      res.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({
        port: server.address().port,
        served,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}

// Headless Chromium with a profile of its own, its software WebGL, and
// nothing that reaches out to the network.
function startBrowser(width, height) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "facetfall-chromium-"));
  const args = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-quic",
    "--disable-extensions",
    "--mute-audio",
    "--autoplay-policy=user-gesture-required",
    `--window-size=${width},${height}`,
    `--user-data-dir=${profile}`,
    "--remote-debugging-address=127.0.0.1",
    "--remote-debugging-port=0",
    "about:blank",
  ];
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  const proc = spawn(process.env.CHROMIUM || "chromium", args, { stdio: ["ignore", "ignore", "pipe"] });
  let log = "";
  const endpoint = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("chromium did not start:\n" + log)), 30000);
    proc.stderr.on("data", (chunk) => {
      log += chunk;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(log);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    proc.on("exit", (code) => reject(new Error(`chromium ended (${code}):\n${log}`)));
  });
  const removeProfile = () => {
    try { fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }); } catch (e) {}
  };
  const stop = () => new Promise((done) => {
    if (proc.exitCode !== null) { removeProfile(); done(); return; }
    proc.once("exit", () => { removeProfile(); done(); });
    proc.kill("SIGTERM");
    setTimeout(() => proc.kill("SIGKILL"), 5000).unref();
  });
  return { endpoint, stop };
}

// A DevTools session on the browser's first page.
async function openPage(CDP, endpoint, width, height) {
  const port = Number(new URL(endpoint).port);
  const targets = await CDP.List({ host: "127.0.0.1", port });
  const page = targets.find((t) => t.type === "page");
  const client = await CDP({ host: "127.0.0.1", port, target: page });
  const { Page, Runtime, Emulation } = client;
  await Page.enable();
  await Runtime.enable();
  await Emulation.setDeviceMetricsOverride({ width, height, deviceScaleFactor: 1, mobile: false });
  return client;
}

async function evaluate(client, expression) {
  const r = await client.Runtime.evaluate({ expression, returnByValue: true, awaitPromise: true });
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception ? r.exceptionDetails.exception.description : r.exceptionDetails.text}`);
  return r.result.value;
}

// Polls expression until it gives a true value; its last value otherwise.
async function waitFor(client, expression, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    let value;
    try { value = await evaluate(client, expression); } catch (e) { value = undefined; }
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Whether a file lies inside a folder (after resolving "..").
function inside(folder, file) {
  return path.normalize(file).startsWith(path.normalize(folder + path.sep));
}

module.exports = { startServer, startBrowser, openPage, evaluate, waitFor, inside, kTypes };
