#!/usr/bin/env python3
"""Scripted frame benchmarks of the busiest moments of every screen.

    frames.py --binary build-release/app/facetfall --resources build-release/resources
              [--out bench/results.md] [--only NAME] [--no-callgrind] [--keep]

Each moment is a script in moments/ for the game's headless harness (fixed
seed, fixed step) with a few header lines the harness takes for comments:

    #! args: --level x:7          command-line options of the run
    #! measure: 2-181             the frames measured, first and last
    #! runs: 4                    runs a configuration, their frames pooled
    #! screenshot: 120            frames compared with and without packing
    #! player: seasoned           the run starts with a player who has played
                                  every level (frames_player)
    #! expect 1: top_board=GameBoard game.state=0
                                  what the state must show at a frame, so
                                  that a moment which drifts is noticed

Every moment runs in two configurations, alternately, so that the machine's
load falls on both alike: the game as it ships (batching and packing on)
and one draw call a picture from textures of their own (--no-batching
--no-packing). For each: the GL draw calls of a frame, the process's CPU
time per frame (every thread: the driver's rasteriser, which does the work
of a phone's graphics processor here, included) and the game thread's CPU
time, as median and 95th percentile. Callgrind then counts the instructions
of the scene's update and draw in the frames measured, split into the
game's own and the GL driver's.

Start-up (to the first frame drawn, and to the main menu's first frame
without the splash's fixed 3 s) and the peak resident memory of a run
through every screen are measured as well. The results go to a Markdown
file; nothing in it is written by hand.
"""

import argparse
import csv
import glob
import json
import os
import platform as host
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import callgrind_split  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MOMENTS = os.path.join(HERE, "moments")

SHIPPED = ("shipped", [])
REFERENCE = ("one call a picture", ["--no-batching", "--no-packing"])

# The driver rasterises in one thread of its own, so that the game thread's
# time is the game's and the driver's front end, as on a phone.
DRIVER_ENV = {"LP_NUM_THREADS": "1", "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}

GOAL_DRAW_CALLS = 8
GOAL_CPU_RATIO = 3.0
GOAL_CORE_INSTRUCTIONS = 1_000_000
GOAL_FIRST_FRAME_MS = 150
GOAL_PEAK_MB = 120


class Moment:
    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.title = ""
        self.args = []
        self.first = self.last = 0
        self.runs = 1
        self.screenshot = None
        self.expect = []  # (frame, {key: value})
        self.lines = []
        self.callgrind = True
        self.player = None
        with open(path) as f:
            for line in f:
                self.lines.append(line)
                if line.startswith("#!"):
                    self._header(line[2:].strip())
                elif line.startswith("#") and not self.title:
                    self.title = line[1:].strip()

    def _header(self, text):
        key, _, value = text.partition(":")
        key, value = key.strip(), value.strip()
        if key == "args":
            self.args = value.split()
        elif key == "measure":
            a, b = value.split("-")
            self.first, self.last = int(a), int(b)
        elif key == "runs":
            self.runs = int(value)
        elif key == "screenshot":
            self.screenshot = int(value.split()[0])
        elif key == "player":
            self.player = value
        elif key == "callgrind":
            self.callgrind = value != "no"
        elif key.startswith("expect"):
            frame = int(key.split()[1])
            wanted = dict(item.split("=", 1) for item in value.split())
            self.expect.append((frame, wanted))
        else:
            raise ValueError(f"{self.path}: unknown header '{key}'")

    @property
    def frames(self):
        return self.last - self.first + 1


def lookup(state, dotted):
    value = state
    for part in dotted.split("."):
        if isinstance(value, dict):
            value = value.get(part)
        elif isinstance(value, list) and part.isdigit() and int(part) < len(value):
            value = value[int(part)]
        else:
            return None
    return value


class Runner:
    def __init__(self, binary, resources, work, tools):
        self.binary = os.path.abspath(binary)
        self.resources = os.path.abspath(resources)
        self.work = work
        self.tools = tools
        self.count = 0

    def run(self, moment, extra, stats=True, shot=None, frames=None, wrapper=None, env_extra=None):
        """One run of a moment; returns (rows of the stats file, run folder, rusage)."""
        self.count += 1
        folder = os.path.join(self.work, f"{moment.name}-{self.count}")
        os.makedirs(folder)
        script = os.path.join(folder, "script.txt")
        with open(script, "w") as f:
            f.writelines(moment.lines)
            for frame, _ in moment.expect:
                f.write(f"at {frame} state {folder}/state-{frame}.json\n")
            if shot is not None:
                f.write(f"at {shot} screenshot {folder}/shot.png\n")
        if moment.player == "seasoned":
            os.makedirs(os.path.join(folder, "data"))
            subprocess.run([os.path.join(self.tools, "frames_player"), self.resources, os.path.join(folder, "data")],
                           check=True, stdout=subprocess.DEVNULL)
        elif moment.player:
            raise ValueError(f"{moment.path}: no player '{moment.player}'")
        last = frames if frames is not None else moment.last + 2
        command = [self.binary, "--headless", "--seed", "7", "--frames", str(last), "--script", script,
                   "--resources", self.resources, "--data-dir", os.path.join(folder, "data"),
                   "--cache-dir", os.path.join(folder, "cache")] + moment.args + extra
        if stats:
            command += ["--stats-out", os.path.join(folder, "stats.csv")]
        if wrapper:
            command = wrapper(folder) + command
        env = dict(os.environ, **DRIVER_ENV, **(env_extra or {}))
        with open(os.path.join(folder, "log.txt"), "w") as log:
            process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env)
            _, status, usage = os.wait4(process.pid, 0)
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            raise RuntimeError(f"{moment.name}: the run ended with {code}; see {folder}/log.txt")
        self.check(moment, folder, last)
        rows = []
        if stats:
            with open(os.path.join(folder, "stats.csv")) as f:
                rows = [{k: int(v) for k, v in row.items()} for row in csv.DictReader(f)]
        return rows, folder, usage

    @staticmethod
    def check(moment, folder, frames):
        for frame, wanted in moment.expect:
            if frame >= frames:
                continue
            with open(os.path.join(folder, f"state-{frame}.json")) as f:
                state = json.load(f)
            for key, value in wanted.items():
                got = lookup(state, key)
                if str(got) != value and not (isinstance(got, list) and value in map(str, got)):
                    raise RuntimeError(f"{moment.name}: at frame {frame} {key} is {got}, not {value}: "
                                       f"the moment has moved; see {folder}")


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))]


def measure_frames(runner, moment):
    """Both configurations, alternately; the measured frames of each pooled."""
    pooled = {SHIPPED[0]: [], REFERENCE[0]: []}
    whole_run_calls = {SHIPPED[0]: 0, REFERENCE[0]: 0}
    for _ in range(moment.runs):
        for label, extra in (SHIPPED, REFERENCE):
            rows, _, _ = runner.run(moment, extra)
            pooled[label] += [r for r in rows if moment.first <= r["frame"] <= moment.last]
            whole_run_calls[label] = max(whole_run_calls[label], max(r["draw_calls"] for r in rows))
    result = {}
    for label, rows in pooled.items():
        calls = [r["draw_calls"] for r in rows]
        cpu = [r["cpu_us"] for r in rows]
        main = [r["main_cpu_us"] for r in rows]
        result[label] = {
            "frames": len(rows),
            "calls_median": statistics.median(calls), "calls_max": max(calls),
            "calls_run_max": whole_run_calls[label],
            "cpu_median": statistics.median(cpu), "cpu_p95": percentile(cpu, 95),
            "main_median": statistics.median(main), "main_p95": percentile(main, 95),
        }
    return result


def measure_instructions(runner, moment, extra, frames=60):
    """Instructions of the game thread's frame work per frame, under
    callgrind: the scene's update and draw and the renderer's start and end
    of the frame (the end draws what the batch still holds)."""
    first = moment.first
    last = min(moment.last, first + frames - 1)

    def wrapper(folder):
        return ["valgrind", "--tool=callgrind", "--instr-atstart=no", "--collect-atstart=no",
                "--toggle-collect=BoardScene::update(float)",
                "--toggle-collect=BoardScene::draw(platform::Mat4 const&)",
                "--toggle-collect=platform::Renderer::BeginFrame(int, int)",
                "--toggle-collect=platform::Renderer::Clear(float, float, float, float)",
                "--toggle-collect=platform::Renderer::EndFrame()",
                f"--callgrind-out-file={folder}/callgrind.out"]

    # The game's work does not depend on the window's size; a small one
    # keeps the driver's rasterising, which callgrind also runs, short.
    _, folder, _ = runner.run(moment, extra + ["--window", "240x160", "--callgrind-frames", f"{first}-{last}"],
                              stats=False, frames=last + 2, wrapper=wrapper)
    core, driver = [], []
    for path in sorted(glob.glob(os.path.join(folder, "callgrind.out.*")), key=lambda p: int(p.rsplit(".", 1)[1])):
        total, gl = callgrind_split.split(path)
        if total == 0:
            continue
        core.append(total - gl)
        driver.append(gl)
    if not core:
        raise RuntimeError(f"{moment.name}: callgrind wrote no frames; see {folder}")
    return {"frames": len(core), "core_median": statistics.median(core), "core_max": max(core),
            "driver_median": statistics.median(driver),
            "all_median": statistics.median(c + d for c, d in zip(core, driver))}


def measure_startup(runner, moment, menu_frame, repeats):
    """Process start to the end of the first frame, and to the end of the
    main menu's first frame less the splash's frames in between."""
    first, menu = [], []
    peak = 0
    for _ in range(repeats):
        start = time.monotonic()
        rows, _, usage = runner.run(moment, [], frames=menu_frame + 2)
        by_frame = {r["frame"]: r for r in rows}
        first.append((by_frame[0]["end_us"] / 1e6 - start) * 1000)
        menu.append(first[-1] + by_frame[menu_frame]["wall_us"] / 1000)
        peak = max(peak, usage.ru_maxrss)
    return {"first_ms": statistics.median(first), "first_max_ms": max(first),
            "menu_ms": statistics.median(menu), "menu_max_ms": max(menu), "peak_kb": peak}


def measure_peak_memory(runner, moment):
    _, _, usage = runner.run(moment, [], stats=False)
    return usage.ru_maxrss


def gl_baseline(runner):
    """The peak resident memory of the GL stack alone, in kilobytes."""
    env = dict(os.environ, **DRIVER_ENV)
    out = subprocess.run([os.path.join(runner.tools, "frames_gl_baseline")], env=env, check=True,
                         capture_output=True, text=True).stdout
    return int(out.split()[0])


def ms(us):
    return f"{us / 1000:.2f}"


def verdict(ok):
    return "met" if ok else "**not met**"


def write_results(path, results, instructions, startup, peaks, notes):
    lines = []
    out = lines.append
    out("# Frame benchmarks")
    out("")
    out("Written by `bench/run` (bench/frames/frames.py); do not edit by hand.")
    out("")
    out(f"Machine: {host.node()}, {os.cpu_count()} CPUs seen, {host.platform()}; GL: Mesa llvmpipe with "
        f"LP_NUM_THREADS={DRIVER_ENV['LP_NUM_THREADS']} (the driver rasterises in a thread of its own). "
        f"Headless, fixed seed 7, fixed 1/60 s steps, window 960x640. Run on {time.strftime('%Y-%m-%d %H:%M')}.")
    out("")
    out("Each moment ran as shipped (batching and packing on) and with one draw call a picture from textures "
        "of their own (`--no-batching --no-packing`), the two alternating. CPU times are per frame in "
        "milliseconds, median / 95th percentile: *process* is every thread of the process (the driver's "
        "rasteriser included, which does a phone's graphics processor's work here), *game thread* the "
        "thread that runs the game until the frame is handed over to be shown (events, update, drawing and "
        "the driver's handling of the calls). Instructions are those of the game thread's frame work (the "
        "scene's update and draw, the renderer's start and end of the frame) per frame under callgrind: "
        "the core's own (with its drawing layer and renderer) and, apart, the GL driver's beneath the calls "
        "it makes; their ratio is the steadiest measure of what batching saves on this machine.")
    out("")
    out("| moment | frames | draw calls shipped / one a picture | process CPU shipped | one a picture | ratio | "
        "game thread shipped | one a picture | ratio | instructions shipped: core + driver | "
        "one a picture: core + driver | ratio |")
    out("|---|---|---|---|---|---|---|---|---|---|---|---|")
    worst_calls = 0
    ratios_cpu, ratios_main, ratios_ins = [], [], []
    worst_core = 0
    for name, title, r in results:
        a, b = r[SHIPPED[0]], r[REFERENCE[0]]
        ratio_cpu = b["cpu_median"] / max(1, a["cpu_median"])
        ratio_main = b["main_median"] / max(1, a["main_median"])
        ratios_cpu.append(ratio_cpu)
        ratios_main.append(ratio_main)
        worst_calls = max(worst_calls, a["calls_max"], a["calls_run_max"])
        ins = instructions.get(name)
        if ins:
            shipped, reference = ins[SHIPPED[0]], ins[REFERENCE[0]]
            worst_core = max(worst_core, shipped["core_max"])
            ratio_ins = reference["all_median"] / max(1, shipped["all_median"])
            ratios_ins.append(ratio_ins)
            ins_text = (f"{shipped['core_median'] / 1000:,.0f}k (max {shipped['core_max'] / 1000:,.0f}k) + "
                        f"{shipped['driver_median'] / 1000:,.0f}k | {reference['core_median'] / 1000:,.0f}k + "
                        f"{reference['driver_median'] / 1000:,.0f}k | {ratio_ins:.2f}")
        else:
            ins_text = "– | – | –"
        out(f"| {title} | {a['frames']} + {b['frames']} | {a['calls_max']} (run {a['calls_run_max']}) / "
            f"{b['calls_median']:.0f} (max {b['calls_max']}) | "
            f"{ms(a['cpu_median'])} / {ms(a['cpu_p95'])} | {ms(b['cpu_median'])} / {ms(b['cpu_p95'])} | "
            f"{ratio_cpu:.2f} | {ms(a['main_median'])} / {ms(a['main_p95'])} | "
            f"{ms(b['main_median'])} / {ms(b['main_p95'])} | {ratio_main:.2f} | {ins_text} |")
    out("")
    if startup:
        out("## Start-up and memory")
        out("")
        out("| measure | median | slowest |")
        out("|---|---|---|")
        out(f"| process start to the first frame drawn | {startup['first_ms']:.0f} ms | {startup['first_max_ms']:.0f} ms |")
        out(f"| process start to the main menu's first frame, without the splash's 3 s | "
            f"{startup['menu_ms']:.0f} ms | {startup['menu_max_ms']:.0f} ms |")
        for label, kb in peaks:
            out(f"| peak resident memory, {label} | {kb / 1024:.0f} MB | |")
        out("")
        out("Start-up is timed from just before the process is started; the main menu's first frame is the "
            "one in which the splash gives way to it, and the splash's frames before it are left out (they "
            "show the splash for a fixed 3 s in a real run). The GL stack alone is a hidden window with its "
            "context and the renderer, one frame drawn: on this machine that is Mesa's software driver with "
            "the LLVM it compiles shaders with, which a phone's driver does not carry.")
        out("")
    out("## Goals")
    out("")
    out(f"- At most {GOAL_DRAW_CALLS} draw calls in any frame of any screen: largest seen {worst_calls} — "
        f"{verdict(worst_calls <= GOAL_DRAW_CALLS)}.")
    if ratios_cpu:
        out(f"- Batched frame at least {GOAL_CPU_RATIO:.0f} times cheaper in CPU than one call a picture: "
            f"process CPU {min(ratios_cpu):.2f}–{max(ratios_cpu):.2f} times — "
            f"{verdict(min(ratios_cpu) >= GOAL_CPU_RATIO)}; game thread {min(ratios_main):.2f}–"
            f"{max(ratios_main):.2f} times — {verdict(min(ratios_main) >= GOAL_CPU_RATIO)}"
            + (f"; game thread's instructions {min(ratios_ins):.2f}–{max(ratios_ins):.2f} times — "
               f"{verdict(min(ratios_ins) >= GOAL_CPU_RATIO)}" if ratios_ins else "") + ".")
    if instructions:
        out(f"- The core's update and draw at most {GOAL_CORE_INSTRUCTIONS:,} instructions a frame on the busiest "
            f"board frame: largest {worst_core:,.0f} — {verdict(worst_core <= GOAL_CORE_INSTRUCTIONS)}.")
    if startup:
        out(f"- First frame within {GOAL_FIRST_FRAME_MS} ms of process start: {startup['first_ms']:.0f} ms — "
            f"{verdict(startup['first_ms'] <= GOAL_FIRST_FRAME_MS)}.")
        worst_peak = max(kb for label, kb in peaks if "GL stack" not in label) / 1024 if peaks else 0
        out(f"- Peak resident memory under {GOAL_PEAK_MB} MB: {worst_peak:.0f} MB — "
            f"{verdict(worst_peak < GOAL_PEAK_MB)}.")
    for note in notes:
        out(f"- {note}")
    out("")
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--out", default=os.path.join(HERE, "..", "results.md"))
    parser.add_argument("--only", action="append",
                        help="run only these moments (\"startup\": the start-up and memory runs)")
    parser.add_argument("--no-callgrind", action="store_true")
    parser.add_argument("--keep", action="store_true", help="keep the runs' folders")
    parser.add_argument("--tools", help="folder of frames_player and frames_gl_baseline "
                        "(default: the build's bench/frames beside the binary's app/)")
    args = parser.parse_args()
    tools = args.tools or os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(args.binary))),
                                       "bench", "frames")

    moments = [Moment(p) for p in sorted(glob.glob(os.path.join(MOMENTS, "*.txt")))]
    if args.only:
        moments = [m for m in moments if m.name in args.only]
    work = tempfile.mkdtemp(prefix="facetfall-frames-")
    runner = Runner(args.binary, args.resources, work, tools)
    results, instructions = [], {}
    try:
        for m in moments:
            print(f"{m.name}: {m.runs} x 2 runs of frames {m.first}-{m.last}", flush=True)
            results.append((m.name, m.title, measure_frames(runner, m)))
            if m.callgrind and not args.no_callgrind and shutil.which("valgrind"):
                print(f"{m.name}: callgrind", flush=True)
                instructions[m.name] = {label: measure_instructions(runner, m, extra)
                                        for label, extra in (SHIPPED, REFERENCE)}
        startup, peaks = None, []
        start_moment = os.path.join(HERE, "startup", "start.txt")
        if not args.only or "startup" in args.only:
            s = Moment(start_moment)
            print("start-up", flush=True)
            startup = measure_startup(runner, s, s.last, repeats=5)
            peaks.append(("start-up to the main menu", startup["peak_kb"]))
        tour = os.path.join(HERE, "startup", "tour.txt")
        if not args.only or "startup" in args.only:
            print("tour of every screen", flush=True)
            peaks.append(("a run through every screen", measure_peak_memory(runner, Moment(tour))))
            peaks.append(("the GL stack alone", gl_baseline(runner)))
        write_results(args.out, results, instructions, startup, peaks, [])
        print(f"wrote {os.path.relpath(args.out)}")
    finally:
        if args.keep:
            print(f"runs kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
