// Measures the web build in headless Chromium (see bench/web/run): bytes
// and time from navigation to the first frame and to the menu, the frame
// time while a piece is dragged, and the page's memory; writes them into
// bench/results.md between the web section's markers, leaving the rest of
// the file as it is.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const browser = require("../../tests/web/browser.js");

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const CDP = require(path.resolve(args.driver, "node_modules", "chrome-remote-interface"));
const runs = Math.max(1, Number(args.runs) || 3);
const kWidth = 960, kHeight = 640;
const kBegin = "<!-- web benchmark: written by bench/web/run -->";
const kEnd = "<!-- end of the web benchmark -->";
const kGoalBytes = 8 * 1024 * 1024, kGoalFirstFrameMs = 2000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Put into every page before its own scripts: the time of the game's first
// frame and of its menu, and the game's own work in each animation frame.
const kProbe = `(() => {
  const probe = window.__bench = { firstFrame: 0, menu: 0, frameWork: [], frameGaps: [], recording: false };
  const raf = window.requestAnimationFrame.bind(window);
  let last = 0;
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    callback(t);
    const end = performance.now();
    if (probe.recording) { probe.frameWork.push(end - start); if (last) probe.frameGaps.push(start - last); }
    last = start;
  });
  let count = 0;
  const watch = () => {
    try {
      const m = window.Module;
      const running = m && m.asm && m._ff_frame;
      if (!probe.firstFrame && running && m._ff_frame() >= 1) probe.firstFrame = performance.now();
      if (probe.firstFrame && !probe.menu && (++count % 3 === 0)) {
        const s = m.ffState();
        const terms = document.querySelector(".ff-box");
        const menu = s.top_board === "MainMenu" && s.screen && s.screen.buttons_enabled && s.consent && s.consent.finished;
        if (menu || terms) { probe.menu = performance.now(); probe.menuWith = terms ? "terms" : "menu"; }
      }
    } catch (e) {}
    if (!probe.menu) raf(watch);
  };
  raf(watch);
})();`;

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v.length ? v[Math.floor((v.length - 1) / 2)] : 0;
}
function percentile(values, p) {
  const v = [...values].sort((a, b) => a - b);
  return v.length ? v[Math.min(v.length - 1, Math.floor(p * v.length))] : 0;
}

// Bytes the server sent (bodies and header lines) until a moment, by the
// page's clock turned into the machine's.
function bytesUntil(served, epochMs) {
  return served.filter((r) => r.at <= epochMs).reduce((sum, r) => sum + r.bytes, 0);
}

async function renderersKB(profileHint) {
  let total = 0;
  for (const pid of fs.readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
      if (!cmd.includes("--type=renderer") || !cmd.includes(profileHint)) continue;
      const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
      const m = /VmRSS:\s+(\d+) kB/.exec(status);
      if (m) total += Number(m[1]);
    } catch (e) {}
  }
  return total;
}

async function visit(c, server, query) {
  server.served.length = 0;
  await c.Page.navigate({ url: `http://127.0.0.1:${server.port}/${query}` });
  try {
    await browser.waitFor(c, "window.__bench && window.__bench.menu", "the menu", 60000);
  } catch (e) {
    throw new Error(e.message + ": " + JSON.stringify(await browser.evaluate(c, "({b: window.__bench && {f: __bench.firstFrame, m: __bench.menu}, frame: window.Module && Module._ff_frame && Module.ffFrame(), top: window.Module && Module._ff_frame && Module.ffState().top_board, box: !!document.querySelector(\".ff-box\")})")));
  }
  const probe = await browser.evaluate(c, "({origin: performance.timeOrigin, firstFrame: __bench.firstFrame, menu: __bench.menu, with: __bench.menuWith})");
  return {
    firstFrameMs: probe.firstFrame,
    menuMs: probe.menu,
    menuWith: probe.with,
    bytesFirstFrame: bytesUntil(server.served, probe.origin + probe.firstFrame),
    bytesMenu: bytesUntil(server.served, probe.origin + probe.menu),
  };
}

async function answerTerms(c) {
  for (const selector of [".ff-box .ff-tick", ".ff-box .ff-button"]) {
    const r = await browser.evaluate(c, `(() => { const b = document.querySelector('${selector}').getBoundingClientRect();
      return {x: b.x + b.width / 2, y: b.y + b.height / 2}; })()`);
    for (const type of ["mousePressed", "mouseReleased"])
      await c.Input.dispatchMouseEvent({ type, x: r.x, y: r.y, button: "left", clickCount: 1 });
  }
}

// A piece held and dragged up and down for `seconds`, as the desktop's
// board-drag moment does.
async function drag(c, server, seconds) {
  await c.Page.navigate({ url: `http://127.0.0.1:${server.port}/?level=e:3` });
  await browser.waitFor(c, "window.Module && Module._ff_frame && Module.ffState().game && Module.ffState().game.state === 2",
    "the level", 60000);
  const x = 27 + 96 * 5 + 48, top = 27 + 96 * 3 + 48, bottom = top + 96 * 2;
  await c.Input.dispatchTouchEvent({ type: "touchStart", touchPoints: [{ x, y: top, id: 1 }] });
  await browser.evaluate(c, "__bench.recording = true");
  const end = Date.now() + seconds * 1000;
  for (let i = 0; Date.now() < end; ++i) {
    await c.Input.dispatchTouchEvent({ type: "touchMove", touchPoints: [{ x, y: i % 2 ? top : bottom, id: 1 }] });
    await sleep(250);
  }
  const frames = await browser.evaluate(c, "(__bench.recording = false, {work: __bench.frameWork, gaps: __bench.frameGaps})");
  await c.Input.dispatchTouchEvent({ type: "touchEnd", touchPoints: [] });
  const metrics = await c.Performance.getMetrics();
  const metric = (name) => (metrics.metrics.find((m) => m.name === name) || { value: 0 }).value;
  return {
    frames: frames.work.length,
    workMedian: median(frames.work), workP95: percentile(frames.work, 0.95),
    gapMedian: median(frames.gaps), gapP95: percentile(frames.gaps, 0.95),
    wasmMB: (await browser.evaluate(c, "Module.HEAPU8.length")) / 1048576,
    jsHeapMB: metric("JSHeapUsedSize") / 1048576,
  };
}

async function main() {
  const server = await browser.startServer(path.resolve(args.site));
  const results = { fresh: [], returning: [], drag: [], rendererMB: [], load: os.loadavg()[0] };
  for (let run = 0; run < runs; ++run) {
    const chromium = browser.startBrowser(kWidth, kHeight);
    const endpoint = await chromium.endpoint;
    const c = await browser.openPage(CDP, endpoint, kWidth, kHeight);
    try {
      results.version = (await c.Browser.getVersion()).product.replace(/^[^/]*\//, "");
      await c.Network.enable();
      await c.Network.setCacheDisabled({ cacheDisabled: true });
      await c.Performance.enable();
      await c.Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 1 });
      await c.Page.addScriptToEvaluateOnNewDocument({ source: kProbe });
      const fresh = await visit(c, server, "");
      results.fresh.push(fresh);
      if (fresh.menuWith === "terms") await answerTerms(c);
      await browser.waitFor(c, "Module.ffState().consent.finished", "the terms' answer", 10000);
      await sleep(500);
      results.returning.push(await visit(c, server, ""));
      results.drag.push(await drag(c, server, 5));
      results.rendererMB.push((await renderersKB("facetfall-chromium-")) / 1024);
    } finally {
      await c.close().catch(() => {});
      await chromium.stop();
    }
    process.stderr.write(`web benchmark: run ${run + 1} of ${runs} done\n`);
  }
  await server.close();
  write(results);
}

function write(r) {
  const mb = (bytes) => (bytes / 1048576).toFixed(2) + " MB";
  const ms = (v) => Math.round(v) + " ms";
  const row = (what, values, format) =>
    `| ${what} | ${format(median(values))} | ${format(Math.max(...values))} |`;
  const firstFrame = r.fresh.map((v) => v.firstFrameMs).concat(r.returning.map((v) => v.firstFrameMs));
  const bytesMenu = r.fresh.map((v) => v.bytesMenu);
  const lines = [
    kBegin,
    "## Web build (headless Chromium)",
    "",
    `Written by \`bench/web/run\`; do not edit by hand. Chromium ${r.version} with SwiftShader's software WebGL, a 960 x 640 page at a pixel ratio of 1, the site from a local server without caching; ${r.fresh.length} runs, each with a fresh profile. Run on ${new Date().toISOString().slice(0, 16).replace("T", " ")} on ${os.cpus().length} CPUs shared with other work (load average ${r.load.toFixed(1)} at the start).`,
    "",
    "| measure | median | slowest |",
    "|---|---|---|",
    row("first visit: bytes before the first frame", r.fresh.map((v) => v.bytesFirstFrame), mb),
    row("first visit: bytes before the menu (with the terms box)", bytesMenu, mb),
    row("first visit: navigation to the first frame", r.fresh.map((v) => v.firstFrameMs), ms),
    row("first visit: navigation to the menu with the terms box, the splash's 3 s included", r.fresh.map((v) => v.menuMs), ms),
    row("returning player: bytes before the menu", r.returning.map((v) => v.bytesMenu), mb),
    row("returning player: navigation to the first frame", r.returning.map((v) => v.firstFrameMs), ms),
    row("returning player: navigation to an interactive menu, the splash's 3 s included", r.returning.map((v) => v.menuMs), ms),
    row("a piece dragged: the game's work in an animation frame, median", r.drag.map((v) => v.workMedian), (v) => v.toFixed(2) + " ms"),
    row("a piece dragged: the game's work in an animation frame, 95th percentile", r.drag.map((v) => v.workP95), (v) => v.toFixed(2) + " ms"),
    row("a piece dragged: time between animation frames, 95th percentile", r.drag.map((v) => v.gapP95), (v) => v.toFixed(2) + " ms"),
    row("the game's WebAssembly memory", r.drag.map((v) => v.wasmMB), (v) => v.toFixed(1) + " MB"),
    row("the page's JavaScript heap in use", r.drag.map((v) => v.jsHeapMB), (v) => v.toFixed(1) + " MB"),
    row("the page's renderer process, resident", r.rendererMB, (v) => v.toFixed(0) + " MB"),
    "",
    "Bytes are what the server sent (bodies and header lines) until the moment; the first frame is the game's first drawn frame, the menu the first frame in which the main menu takes touches (on a first visit, the one in which the terms box over it appears). The game's work in an animation frame is its frame callback (update, drawing and the WebGL calls), without the browser's compositing.",
    "",
    "Goals:",
    "",
    `- At most 8 MB before the menu: ${mb(Math.max(...bytesMenu))} at most — ${Math.max(...bytesMenu) <= kGoalBytes ? "met" : "**not met**"}.`,
    `- The first frame within 2 s of navigation: ${ms(Math.max(...firstFrame))} at most — ${Math.max(...firstFrame) <= kGoalFirstFrameMs ? "met" : "**not met**"}.`,
    kEnd,
  ];
  const file = path.resolve(args.results);
  const old = fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "";
  const begin = old.indexOf(kBegin), end = old.indexOf(kEnd);
  const section = lines.join("\n");
  const text = begin >= 0 && end > begin
    ? old.slice(0, begin) + section + old.slice(end + kEnd.length)
    : old.replace(/\s*$/, "\n\n") + section + "\n";
  fs.writeFileSync(file, text);
  console.log(section);
}

main().catch((e) => { console.error(e.stack || e); process.exit(1); });
