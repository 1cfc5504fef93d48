// The browser test of the web build: headless Chromium with a fresh profile
// plays the page from a local server.
//   1. From a fresh profile the terms box (HTML of the page) is answered
//      by clicks and the main menu comes up.
//   2. A level started from the address with a seed, fixed steps and a
//      script draws the same board as the desktop build's headless run of
//      the same script (a close match: the two GL rasterisers differ a
//      little).
//      A lost WebGL context given back draws the board again.
//   3. The level is played by touch events along its stored solution to
//      its results; "next" starts the following level, which gets one move.
//   4. The page is left and opened again: the terms are not asked again, the
//      profile (with the stars) is as it was, and Play resumes the game left
//      half-way.
//   5. The page's HTTP client (a test page of its own) hears an answer, an
//      error status, a body over its limit (whole, or still arriving), a
//      server that never answers, a redirect the browser follows and an
//      address it refuses, as the desktop's client would. A request it gives
//      up on or drops is stopped: the server sees the connection close.
// Usage: node play.js --site DIR --game FACETFALL --driver DIR --out DIR --pages DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const browser = require("./browser.js");
const { decodePng, comparePictures } = require("./png.js");

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const name of ["site", "game", "driver", "out", "pages"]) {
  if (args[name]) args[name] = path.resolve(args[name]);
  if (!args[name]) {
    console.error(`play.js: --${name} is missing`);
    process.exit(2);
  }
}
const CDP = require(path.resolve(args.driver, "node_modules", "chrome-remote-interface"));

const kWidth = 960, kHeight = 640;   // the page's viewport: the picture, without bars
const kLevel = 3;                    // the easy level played (1-based, as in the address)
const kSeed = 7;
const kBoardFrame = 250;             // the pieces have landed and the logo has gone
const kResults = 7, kPlaying = 2;    // the board's states
const kPlay = { x: 480, y: 309 };    // the main menu's Play
const kNext = { x: 590, y: 493 };    // the results' next
const kOptions = { x: 755, y: 434 }, kStatistics = { x: 240, y: 291 }, kBack = { x: 474, y: 531 };
const kMatch = { tolerance: 24, offShare: 0.01, meanDifference: 1.5 };
// How long the server holds the rest of a body over the limit, and how long
// the test waits for the page to drop a request it no longer wants: well
// under the page's own total timeout, far over what a loaded machine needs.
const kHoldMs = 10000, kDropMs = 20000;
// The game's steps are counted in its frames, which a loaded machine draws
// slowly: a wait fails when the game has run kWaitFrames frames (ten seconds
// at full speed) without what it waits for, when the page has drawn no frame
// for kStallMs, or when the run nears ctest's limit, each with a message.
const kWaitFrames = 600, kStallMs = 60000, kRunMs = 570000;

fs.mkdirSync(args.out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const levelsDir = path.join(args.site, "res", "GameResources", "data");

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) ++failures;
  return ok;
}

// A level file's pieces and stored solution: (piece, corner cell) steps.
function readPlan(file) {
  const numbers = fs.readFileSync(file, "utf8").trim().split(/\s+/).map(Number);
  const piece = [];
  let at = 0;
  for (let y = 0; y < 6; ++y) for (let x = 0; x < 8; ++x, at += 6) (piece[x] = piece[x] || [])[y] = numbers[at];
  const notes = numbers[at++];
  at += 2 * notes + 1;
  const count = numbers[at++];
  const steps = [];
  for (let i = 0; i < count; ++i, at += 2) steps.push([numbers[at], numbers[at + 1]]);
  return { piece, steps };
}

// The centre of cell (x, y) on the screen.
const cellX = (x) => 27 + 96 * x + 48;
const cellY = (y) => 27 + 96 * y + 48;

// Where piece p lies in a state's grid: its corner and first cell.
function findPiece(grid, p) {
  let cx = 8, cy = 6, gx = -1, gy = -1;
  for (let y = 0; y < 6; ++y)
    for (let x = 0; x < 8; ++x)
      if (grid[y][x][0] === p) {
        cx = Math.min(cx, x);
        cy = Math.min(cy, y);
        if (gx < 0) { gx = x; gy = y; }
      }
  return cx < 8 ? { cx, cy, gx, gy } : null;
}

// Waits until test() holds, up to timeoutMs; whether it did.
async function until(test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (!test() && Date.now() < end) await sleep(50);
  return test();
}

async function state(c) { return browser.evaluate(c, "Module.ffState()"); }

// Waits until expression holds in the game's page; its value. With quiet,
// frames run out give null instead of a failure (a stall still fails).
async function waitGame(c, expression, what, budget = kWaitFrames, quiet = false) {
  const probe = `(() => { const frame = window.Module && Module._ff_frame ? Module.ffFrame() : null;
    let value; try { value = ${expression}; } catch (e) {} return { frame, value }; })()`;
  let first = null, last = null, lastAt = Date.now();
  for (;;) {
    let now = { frame: last, value: undefined };
    try { now = await browser.evaluate(c, probe); } catch (e) {}  // the page is being replaced
    if (now.value) return now.value;
    if (now.frame !== last) { last = now.frame; lastAt = Date.now(); }
    if (first === null) first = now.frame;
    if (last !== null && first !== null && last - first > budget) {
      if (quiet) return null;
      throw new Error(`${what}: not within ${budget} frames (frame ${last})`);
    }
    if (Date.now() - lastAt > kStallMs) throw new Error(`${what}: the page drew no frame for ${kStallMs / 1000} s (frame ${last})`);
    if (Date.now() - started > kRunMs) throw new Error(`${what}: the run took over ${kRunMs / 1000} s (frame ${last})`);
    await sleep(50);
  }
}

async function touch(c, type, x, y) {
  await c.Input.dispatchTouchEvent({ type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
}

async function tap(c, x, y) {
  await touch(c, "touchStart", x, y);
  await sleep(60);
  await touch(c, "touchEnd", x, y);
}

// Taps point until the game takes the tap (taken, an expression, holds):
// a tap the screen is not ready for is tapped again, a tap taken never.
async function tapUntilTaken(c, point, taken, what) {
  for (let i = 0; i < 20; ++i) {
    await tap(c, point.x, point.y);
    if (await waitGame(c, taken, what, 60, true)) return;
  }
  throw new Error(`${what}: 20 taps at (${point.x}, ${point.y}) were not taken`);
}

// Taps a button of the screen on top until the screen named comes up,
// ready for touches.
async function tapUntil(c, point, board) {
  const from = (await state(c)).top_board;
  const left = `(() => { const s = Module.ffState(); return s.top_board !== "${from}" || s.screen.transition !== 0; })()`;
  await tapUntilTaken(c, point, left, `${board} from ${from}`);
  const ready = `(() => { const s = Module.ffState(); return s.top_board === "${board}" && s.screen.transition === 0 &&
    s.screen.buttons_enabled !== false; })()`;
  await waitGame(c, ready, `${board} comes up from ${from}`);
}

// Waits until the game has run `frames` more frames.
async function frames(c, count) {
  const from = await browser.evaluate(c, "Module.ffFrame()");
  await waitGame(c, `Module.ffFrame() >= ${from + count}`, `${count} frames`, count + kWaitFrames);
}

// Carries piece p's corner to cell by a finger: down on its first cell,
// over to where that cell goes, held while the piece slides there (about
// four frames a cell; a lifted piece is not in the grid), lifted.
async function carry(c, p, cell) {
  const before = await state(c);
  const at = findPiece(before.game.grid, p);
  if (!at) throw new Error(`piece ${p} is not on the board`);
  const dx = (cell % 8) - at.cx, dy = Math.floor(cell / 8) - at.cy;
  await touch(c, "touchStart", cellX(at.gx), cellY(at.gy));
  await frames(c, 1);
  await touch(c, "touchMove", cellX(at.gx + dx), cellY(at.gy + dy));
  await frames(c, 4 * (Math.abs(dx) + Math.abs(dy)) + 6);
  await touch(c, "touchEnd", cellX(at.gx + dx), cellY(at.gy + dy));
  await frames(c, 2);
  const after = findPiece((await state(c)).game.grid, p);
  if (!after || after.cx !== cell % 8 || after.cy !== Math.floor(cell / 8))
    throw new Error(`piece ${p} did not reach cell ${cell}`);
}

async function shot(c, name) {
  const picture = await c.Page.captureScreenshot({ format: "png" });
  fs.writeFileSync(path.join(args.out, name), Buffer.from(picture.data, "base64"));
}

async function open(c, server, query) {
  await c.Page.navigate({ url: `http://127.0.0.1:${server.port}/${query}` });
  await c.Page.loadEventFired();
}

// The desktop's picture of the board at kBoardFrame.
function desktopBoard() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "facetfall-desktop-"));
  const picture = path.join(work, "board.png");
  fs.writeFileSync(path.join(work, "board.txt"), `at ${kBoardFrame} screenshot ${picture}\n`);
  execFileSync(args.game, ["--headless", "--level", `e:${kLevel}`, "--seed", String(kSeed),
    "--frames", String(kBoardFrame + 2), "--script", path.join(work, "board.txt"),
    "--data-dir", path.join(work, "data"), "--cache-dir", path.join(work, "cache")],
    { stdio: ["ignore", "ignore", "ignore"], env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy", LP_NUM_THREADS: "2" } });
  const data = fs.readFileSync(picture);
  fs.copyFileSync(picture, path.join(args.out, "desktop-board.png"));
  fs.rmSync(work, { recursive: true, force: true });
  return data;
}

async function main() {
  const boardScript = `at ${kBoardFrame} screenshot out/board.png\n`;
  // How the server's held answers ended: "dropped" when the page closed the
  // connection first, "sent" when the server finished the answer.
  const held = {};
  const hold = (tag, head, first, rest) => ({
    respond: (req, res) => {
      res.on("close", () => { held[tag] = held[tag] || "dropped"; });
      if (!head) return;
      res.writeHead(200, head);
      res.flushHeaders();
      if (first) res.write(first);
      if (rest) setTimeout(() => { if (!held[tag]) { held[tag] = "sent"; res.end(rest); } }, kHoldMs).unref();
    },
  });
  const server = await browser.startServer(args.site, (url) => {
    if (url === "/test-board.txt") return { type: "text/plain", body: boardScript };
    if (url === "/test-http.html")
      return { type: "text/html", body: '<!doctype html><title>HTTP</title><script src="test-pages/web_http_test.js"></script>' };
    if (url.startsWith("/test-pages/")) {
      const file = path.join(args.pages, url.slice("/test-pages/".length));
      if (!browser.inside(args.pages, file) || !fs.existsSync(file)) return null;
      return { type: browser.kTypes[path.extname(file)], body: fs.readFileSync(file) };
    }
    const marker = { "X-Facetfall-Test": "yes" };
    if (url === "/http/ok") return { type: "text/plain", headers: marker, body: "x".repeat(600) };
    if (url === "/http/missing") return { status: 404, type: "text/plain", headers: marker, body: "no such file" };
    if (url === "/http/large") return { type: "text/plain", headers: marker, body: "x".repeat(5000) };
    if (url === "/http/cut")
      return hold("cut", { "Content-Type": "text/plain", "Content-Length": 5000, ...marker }, "x".repeat(1500), "x".repeat(3500));
    if (url === "/http/silent") return hold("silent", null);
    // Part of a body, so that the browser has the headers (it would wait
    // for more to guess the type of an empty one).
    if (url === "/http/held")
      return hold("held", { "Content-Type": "text/plain", "Content-Length": 100, "X-Content-Type-Options": "nosniff" }, "x".repeat(10));
    if (url === "/http/moved") return { status: 302, type: "text/plain", headers: { Location: "/http/ok" }, body: "" };
    return null;
  });
  const chromium = browser.startBrowser(kWidth, kHeight);
  let c = null;
  try {
    c = await browser.openPage(CDP, await chromium.endpoint, kWidth, kHeight);
    await c.Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 1 });
    if (process.env.FACETFALL_WEB_CONSOLE)
      c.Runtime.consoleAPICalled((e) => console.log("page:", e.args.map((a) => a.value).join(" ")));
    c.Runtime.exceptionThrown((e) => console.log("page exception:", e.exceptionDetails.exception
      ? e.exceptionDetails.exception.description : e.exceptionDetails.text));

    // 1. The fresh profile's first start: splash, terms box, menu.
    await open(c, server, "");
    await waitGame(c, "Module.ffFrame() > 30", "the splash");
    await shot(c, "splash.png");
    await waitGame(c, "document.querySelector('.ff-box .ff-tick')", "the terms box");
    await frames(c, 45);  // the menu behind it fades in
    await shot(c, "terms.png");
    for (const selector of [".ff-box .ff-tick", ".ff-box .ff-button"]) {
      const r = await browser.evaluate(c, `(() => { const b = document.querySelector('${selector}').getBoundingClientRect();
        return {x: b.x + b.width / 2, y: b.y + b.height / 2}; })()`);
      for (const type of ["mousePressed", "mouseReleased"])
        await c.Input.dispatchMouseEvent({ type, x: r.x, y: r.y, button: "left", clickCount: 1 });
    }
    await waitGame(c, `(() => { const s = Module.ffState(); return s.top_board === "MainMenu" &&
      s.consent.finished && s.screen.buttons_enabled && !document.querySelector('.ff-box'); })()`, "the main menu");
    const first = await state(c);
    check(first.consent.age === 1, "the terms box's ticked age box reached the game");
    await shot(c, "menu.png");

    // 2. The board against the desktop's picture of the same frame.
    const desktop = desktopBoard();
    await open(c, server, `?level=e:${kLevel}&seed=${kSeed}&fixed-step&script=test-board.txt`);
    await waitGame(c, `Module.ffFrame() > ${kBoardFrame + 1}`, "the board's frame", kBoardFrame + kWaitFrames);
    const web = Buffer.from(await browser.evaluate(c,
      "btoa(Array.from(Module.FS.readFile('out/board.png'), (b) => String.fromCharCode(b)).join(''))"), "base64");
    fs.writeFileSync(path.join(args.out, "web-board.png"), web);
    const diff = comparePictures(decodePng(web), decodePng(desktop), kMatch.tolerance);
    check(diff.offShare <= kMatch.offShare && diff.meanDifference <= kMatch.meanDifference,
      `the board matches the desktop's (mean difference ${diff.meanDifference.toFixed(3)}, ` +
      `${(100 * diff.offShare).toFixed(3)}% of pixels off by more than ${kMatch.tolerance})`);

    // The browser takes the WebGL context away and gives it back: the
    // board comes back as it was.
    await waitGame(c, `Module.ffState().game.state === ${kPlaying}`, "the level to be playable");
    const beforeLoss = await c.Page.captureScreenshot({ format: "png" });
    await browser.evaluate(c, "(window.__loseContext = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context')).loseContext()");
    await sleep(200);
    await browser.evaluate(c, "__loseContext.restoreContext()");
    await frames(c, 10);
    const afterLoss = await c.Page.captureScreenshot({ format: "png" });
    const lossDiff = comparePictures(decodePng(Buffer.from(beforeLoss.data, "base64")),
      decodePng(Buffer.from(afterLoss.data, "base64")), kMatch.tolerance);
    check(lossDiff.offShare <= kMatch.offShare, `the board is drawn again after a lost context ` +
      `(${(100 * lossDiff.offShare).toFixed(3)}% of pixels off)`);

    // 3. The level along its stored solution, by touches.
    const plan = readPlan(path.join(levelsDir, `e_level${kLevel - 1}.txt`));
    for (const [p, cell] of plan.steps) await carry(c, p, cell);
    await waitGame(c, `Module.ffState().game.state === ${kResults}`, "the results");
    const results = await state(c);
    check(results.profile.total_solved === 1 && results.game.result >= 1,
      `the level is solved with ${results.game.result} star(s) in ${results.game.moves} moves`);
    await frames(c, 90);
    await shot(c, "results.png");
    const solvedLevel = results.game.level;
    await tapUntilTaken(c, kNext, `(() => { const s = Module.ffState(), g = s.game; return s.screen.transition !== 0 || !g ||
      g.level !== ${solvedLevel} || g.state !== ${kResults}; })()`, "the results' next");
    await waitGame(c, `(() => { const g = Module.ffState().game; return g && g.level !== ${solvedLevel} && g.state === ${kPlaying}; })()`,
      "the next level");
    const nextPlan = readPlan(path.join(levelsDir, `e_level${kLevel}.txt`));
    await carry(c, nextPlan.steps[0][0], nextPlan.steps[0][1]);
    await waitGame(c, "Module.ffState().game.moves === 1", "the next level's first move");
    const halfWay = await state(c);
    await shot(c, "half-way.png");

    // 4. Leaving the page and coming back.
    await open(c, server, "");
    await waitGame(c, `(() => { const s = Module.ffState(); return s.top_board === "MainMenu" && s.screen.buttons_enabled; })()`,
      "the main menu after the reload");
    await frames(c, 20);
    check(!(await browser.evaluate(c, "!!document.querySelector('.ff-box')")), "the terms are not asked again");
    const again = await state(c);
    const profileOf = (s) => { const p = { ...s.profile }; delete p.total_time; return JSON.stringify(p); };
    check(profileOf(again) === profileOf(halfWay), `the profile is kept (${profileOf(again)})`);
    // The back key asks whether to quit, in a box of the page: Escape opens
    // it and Cancel keeps the game; the browser's back button opens it too,
    // and Escape in the box closes it with no answer.
    for (const type of ["keyDown", "keyUp"])
      await c.Input.dispatchKeyEvent({ type, key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 });
    const labels = await waitGame(c, "(() => { const b = document.querySelectorAll('.ff-box .ff-button'); " +
      "return b.length ? Array.from(b, (e) => e.textContent) : null; })()", "the quit box");
    await shot(c, "quit-box.png");
    check(JSON.stringify(labels) === JSON.stringify(["Quit", "Cancel"]), `the back key asks in a box (${labels})`);
    const cancel = await browser.evaluate(c, `(() => { const b = document.querySelectorAll('.ff-box .ff-button')[1].getBoundingClientRect();
      return {x: b.x + b.width / 2, y: b.y + b.height / 2}; })()`);
    for (const type of ["mousePressed", "mouseReleased"])
      await c.Input.dispatchMouseEvent({ type, x: cancel.x, y: cancel.y, button: "left", clickCount: 1 });
    await waitGame(c, "!document.querySelector('.ff-box') && !Module.ffState().has_dialog", "the box to close");
    await browser.evaluate(c, "history.back()");
    await waitGame(c, "!!document.querySelector('.ff-box .ff-button')", "the quit box from the browser's back");
    for (const type of ["keyDown", "keyUp"])
      await c.Input.dispatchKeyEvent({ type, key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 });
    await waitGame(c, "!document.querySelector('.ff-box') && !Module.ffState().has_dialog", "the box to close");
    await frames(c, 30);
    const stayed = await state(c);
    check(stayed.top_board === "MainMenu" && !(await browser.evaluate(c, "!!Module.ffEndedAlready")),
      "neither answer quits the game");

    // The statistics count the stars of every level.
    await tapUntil(c, kOptions, "OptionsBoard");
    await tapUntil(c, kStatistics, "FunStatsBoard");
    const stars = (await state(c)).screen.stars;
    const expected = [0, 0, 0];
    expected[results.game.result - 1] = 1;
    check(JSON.stringify(stars) === JSON.stringify(expected), `the stars are kept (bronze, silver, gold: ${stars})`);
    await tapUntil(c, kBack, "OptionsBoard");
    await tapUntil(c, kBack, "MainMenu");
    await tap(c, kPlay.x, kPlay.y);
    await waitGame(c, `(() => { const g = Module.ffState().game; return g && g.state === ${kPlaying}; })()`, "the resumed game");
    const resumed = await state(c);
    check(resumed.game.level === halfWay.game.level && resumed.game.moves === 1 &&
      JSON.stringify(resumed.game.grid) === JSON.stringify(halfWay.game.grid),
      `Play resumes the game left half-way (level ${resumed.game.level}, ${resumed.game.moves} move)`);

    // 5. The HTTP client.
    await open(c, server, "test-http.html");
    // The HTTP page draws no frames: its waits are the client's own timeouts.
    const heard = await browser.waitFor(c, "window.ffHttpResults", "the HTTP client's answers", 60000);
    const expect = {
      ok: (r) => r.status === 200 && r.bytes === 600 && r.marker === "yes",
      missing: (r) => r.status === 404 && r.marker === "yes",
      large: (r) => r.status === 0 && r.bytes === 0 && /larger than 1000 bytes/.test(r.error),
      cut: (r) => r.status === 0 && r.bytes === 0 && /larger than 1000 bytes/.test(r.error),
      silent: (r) => r.status === 0 && /timeout/.test(r.error),
      moved: (r) => r.status === 200 && r.bytes === 600,
      refused: (r) => r.status === 0 && /not an http or https address/.test(r.error),
    };
    for (const [tag, ok] of Object.entries(expect))
      check(heard[tag] && ok(heard[tag]), `HTTP ${tag}: ${JSON.stringify(heard[tag])}`);
    // Given up on (the body over the limit, no answer in time), the
    // requests are stopped, not left running in the browser.
    for (const tag of ["cut", "silent"]) {
      await until(() => held[tag], kDropMs);
      check(held[tag] === "dropped", `HTTP ${tag}: the page stops the request it gave up (${held[tag] || "still open"})`);
    }
    // Dropped by cancelAll: stopped too, and its handler never called.
    check(!held.held, "HTTP held: the request is still waiting before it is dropped");
    await browser.evaluate(c, "Module._ff_http_cancel()");
    await until(() => held.held, kDropMs);
    await sleep(300);
    const afterCancel = await browser.evaluate(c, "window.ffHttpResults");
    check(held.held === "dropped" && !afterCancel.held,
      `HTTP held: cancelAll stops the request and drops its answer (${held.held || "still open"}, ${JSON.stringify(afterCancel.held)})`);
  } finally {
    if (c) await c.close().catch(() => {});
    await chromium.stop();
    await server.close();
  }
}

const started = Date.now();
main().then(() => {
  console.log(`web: ${failures ? "FAILED" : "passed"} in ${((Date.now() - started) / 1000).toFixed(1)} s; pictures in ${args.out}`);
  process.exit(failures ? 1 : 0);
}, (e) => {
  console.error(`FAILED: ${e.stack || e}`);
  process.exit(1);
});
