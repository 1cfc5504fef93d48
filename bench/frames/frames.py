#!/usr/bin/env python3
"""Scripted frame benchmarks of the busiest moments of every screen, the
start-up and the memory.

    frames.py --binary build-release/app/facetfall --resources build-release/resources
              [--out bench/results.md] [--only NAME] [--no-callgrind] [--jobs N] [--keep]

Each moment is a script in moments/ for the game's headless harness (fixed
seed, fixed step) with a few header lines the harness takes for comments:

    #! args: --level x:7          command-line options of the run
    #! measure: 2-181             the frames measured, first and last
    #! runs: 4                    runs a configuration, their frames pooled
    #! screenshot: 120            frames the perf tests compare between
                                  configurations
    #! player: seasoned           the run starts with a player who has played
                                  every level (frames_player)
    #! expect 1: top_board=GameBoard game.state=0
                                  what the state must show at a frame, so
                                  that a moment which drifts is noticed

Every moment runs in three configurations, in turns, so that the machine's
load falls on all alike: the game as it ships (the reordering batch queue
and pictures in shared pages), the simple in-order batching (a new batch on
any change of texture or state, every picture in a texture of its own) and
one draw call a picture. For each: the GL draw calls of a frame, the
process's CPU time per frame (every thread: the driver's rasteriser, which
does the work of a phone's graphics processor here, included) and the game
thread's CPU time, as median and 95th percentile. Callgrind then counts the
instructions of the game thread's frame work in every frame measured, split
into the game's own and the GL driver's; those runs go several at once, as
counting does not depend on the machine's load.

The start-up's timeline (--timeline-out: each step from the process's start,
the first frame drawn and shown) and the peak resident memory of a run
through every screen, beside that of the GL stack alone measured in the same
run, follow. The results go to a Markdown file; nothing in it is written by
hand, except the sections between marker comments that other benchmarks
write (the web build's; see PreservedSections), which are kept as they are.
"""

import argparse
import concurrent.futures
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
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import callgrind_split  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MOMENTS = os.path.join(HERE, "moments")

# (label, command-line switches) of each configuration; the first is the
# game as it ships.
SHIPPED = ("shipped", [])
IN_ORDER = ("in order", ["--in-order-batching", "--no-packing"])
ONE_A_PICTURE = ("one call a picture", ["--no-batching", "--no-packing"])
CONFIGS = (SHIPPED, IN_ORDER, ONE_A_PICTURE)

# The driver rasterises in one thread of its own, so that the game thread's
# time is the game's and the driver's front end, as on a phone.
DRIVER_ENV = {"LP_NUM_THREADS": "1", "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}

# The game thread's frame work, as callgrind is told to count it.
FRAME_WORK = (
    "BoardScene::update(float)",
    "BoardScene::draw(platform::Mat4 const&)",
    "platform::Renderer::BeginFrame(platform::TargetArea const&)",
    "platform::Renderer::Clear(float, float, float, float)",
    "platform::Renderer::EndFrame()",
    "platform::TextureCache::EndFrame(long long)",
)

GOAL_DRAW_CALLS = 8
GOAL_CPU_RATIO = 3.0
GOAL_CORE_INSTRUCTIONS = 1_000_000
GOAL_FIRST_FRAME_MS = 150
GOAL_OWN_MEMORY_MB = 40
# How much better than the in-order batching the shipped configuration must
# be, on draw calls or on instructions, to stay the default.
CLEAR_MARGIN_CALLS = 1.5
CLEAR_MARGIN_INSTRUCTIONS = 1.25

START_REPEATS = 7

# The figures of the last run before the start-up and memory work (bench/run
# of 2026-12-23, the same machine), which the closing note compares with.
BEFORE_FIRST_FRAME_MS = 216
BEFORE_PEAK_MB = 168
BEFORE_GL_MB = 92
BEFORE_COUNTED_FRAMES = 60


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
        self.lock = threading.Lock()  # callgrind runs go several at once

    def run(self, moment, extra, stats=True, shot=None, frames=None, wrapper=None, env_extra=None, timeline=False):
        """One run of a moment; returns (rows of the stats file, run folder, rusage)."""
        with self.lock:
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
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        elif moment.player:
            raise ValueError(f"{moment.path}: no player '{moment.player}'")
        last = frames if frames is not None else moment.last + 2
        command = [self.binary, "--headless", "--seed", "7", "--frames", str(last), "--script", script,
                   "--resources", self.resources, "--data-dir", os.path.join(folder, "data"),
                   "--cache-dir", os.path.join(folder, "cache")] + moment.args + extra
        if stats:
            command += ["--stats-out", os.path.join(folder, "stats.csv")]
        if timeline:
            command += ["--timeline-out", os.path.join(folder, "timeline.csv")]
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
    """Every configuration in turn; the measured frames of each pooled."""
    pooled = {label: [] for label, _ in CONFIGS}
    whole_run_calls = {label: 0 for label, _ in CONFIGS}
    for _ in range(moment.runs):
        for label, extra in CONFIGS:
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


def measure_instructions(runner, moment, extra):
    """Instructions of the game thread's frame work (FRAME_WORK) in every
    frame of the moment, under callgrind: the core's own and the GL
    driver's beneath the calls it makes."""
    first, last = moment.first, moment.last

    def wrapper(folder):
        return (["valgrind", "--tool=callgrind", "--instr-atstart=no", "--collect-atstart=no"] +
                [f"--toggle-collect={f}" for f in FRAME_WORK] +
                [f"--callgrind-out-file={folder}/callgrind.out"])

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
        os.remove(path)
    if not core:
        raise RuntimeError(f"{moment.name}: callgrind wrote no frames; see {folder}")
    both = [c + d for c, d in zip(core, driver)]
    return {"frames": len(core), "core_median": statistics.median(core), "core_max": max(core),
            "driver_median": statistics.median(driver), "driver_max": max(driver),
            "all_median": statistics.median(both), "all_max": max(both)}


def measure_every_instruction_count(runner, moments, jobs):
    """Callgrind runs of every moment in every configuration, several at once."""
    instructions = {m.name: {} for m in moments}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(measure_instructions, runner, m, extra): (m.name, label)
                   for m in moments for label, extra in CONFIGS}
        for future in concurrent.futures.as_completed(futures):
            name, label = futures[future]
            instructions[name][label] = future.result()
            print(f"{name}: callgrind, {label}: {instructions[name][label]['frames']} frames", flush=True)
    return instructions


def read_timeline(path):
    with open(path) as f:
        return [(r["step"], int(r["end_us"]), int(r["peak_rss_kb"])) for r in csv.DictReader(f)]


def measure_startup(runner, moment, menu_frame, repeats):
    """The start-up's timeline from just before the process starts, the
    first frame shown, and the main menu's first frame less the splash's
    frames before it."""
    steps = {}
    order = []
    menu = []
    peak = 0
    for _ in range(repeats):
        start_us = time.monotonic() * 1e6
        rows, folder, usage = runner.run(moment, [], frames=menu_frame + 2, timeline=True)
        for name, end_us, _ in read_timeline(os.path.join(folder, "timeline.csv")):
            if name not in steps:
                steps[name] = []
                order.append(name)
            steps[name].append((end_us - start_us) / 1000)
        by_frame = {r["frame"]: r for r in rows}
        menu.append((by_frame[0]["end_us"] - start_us) / 1000 + by_frame[menu_frame]["wall_us"] / 1000)
        peak = max(peak, usage.ru_maxrss)
    timeline = [(name, statistics.median(steps[name]), max(steps[name])) for name in order
                if len(steps[name]) == repeats]
    first = [ms for name, ms, _ in timeline if name == "first frame shown"]
    if not first:
        raise RuntimeError("the start-up's timeline has no first frame")
    return {"timeline": timeline, "first_ms": first[0],
            "first_max_ms": max(steps["first frame shown"]),
            "menu_ms": statistics.median(menu), "menu_max_ms": max(menu), "peak_kb": peak}


def measure_memory(runner, tour):
    """The peak resident memory of a run through every screen, and of the
    GL stack alone right after it."""
    _, _, usage = runner.run(tour, [], stats=False)
    return usage.ru_maxrss, gl_baseline(runner)


def gl_baseline(runner):
    """The peak resident memory of the GL stack alone, in kilobytes."""
    env = dict(os.environ, **DRIVER_ENV)
    out = subprocess.run([os.path.join(runner.tools, "frames_gl_baseline")], env=env, check=True,
                         capture_output=True, text=True).stdout
    return int(out.split()[0])


def ms(us):
    return f"{us / 1000:.2f}"


def thousands(n):
    return f"{n / 1000:,.0f}k"


def verdict(ok):
    return "met" if ok else "**not met**"


# Sections other benchmarks write into the same file: each begins with a
# line that is an HTML comment and ends with the next one whose comment
# begins with "end" ("<!-- begin NAME -->" ... "<!-- end NAME -->", say).
# They are kept word for word, in the order they stood, after what this
# script writes.
COMMENT_LINE = re.compile(r"^<!--\s*(.*?)\s*-->$")


def PreservedSections(path):
    try:
        with open(path) as f:
            lines = f.read().splitlines()
    except OSError:
        return []
    sections, current = [], None
    for line in lines:
        comment = COMMENT_LINE.match(line.strip())
        if current is None:
            if comment and not comment.group(1).lower().startswith("end"):
                current = [line]
            continue
        current.append(line)
        if comment and comment.group(1).lower().startswith("end"):
            sections.append("\n".join(current))
            current = None
    return sections


def write_results(path, results, instructions, startup, memory):
    preserved = PreservedSections(path)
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
    out("Each moment ran in three configurations, in turns: *shipped* (the reordering batch queue, pictures "
        "in shared pages), *in order* (`--in-order-batching --no-packing`: a new batch on any change of "
        "texture or state, every picture in a texture of its own) and *one call a picture* "
        "(`--no-batching --no-packing`). CPU times are per frame in milliseconds, median / 95th percentile: "
        "*process* is every thread of the process (the driver's rasteriser included, which does a phone's "
        "graphics processor's work here), *game thread* the thread that runs the game until the frame is "
        "handed over to be shown (events, update, drawing, pictures written into textures and the driver's "
        "handling of the calls).")
    out("")
    labels = [label for label, _ in CONFIGS]
    out("| moment | frames | draw calls " + " / ".join(labels) + " | process CPU " + " | ".join(labels) +
        " | game thread " + " | ".join(labels) + " |")
    out("|---|---|---|" + "---|" * (2 * len(labels)))
    worst_calls = 0
    ratios_cpu, ratios_main = [], []
    calls_margin = []
    for name, title, r in results:
        a = r[SHIPPED[0]]
        worst_calls = max(worst_calls, a["calls_max"], a["calls_run_max"])
        ratios_cpu.append(r[ONE_A_PICTURE[0]]["cpu_median"] / max(1, a["cpu_median"]))
        ratios_main.append(r[ONE_A_PICTURE[0]]["main_median"] / max(1, a["main_median"]))
        calls_margin.append(r[IN_ORDER[0]]["calls_median"] / max(1, a["calls_median"]))
        calls = " / ".join(f"{r[l]['calls_median']:.0f} (max {r[l]['calls_max']}, run {r[l]['calls_run_max']})"
                           for l in labels)
        cpu = " | ".join(f"{ms(r[l]['cpu_median'])} / {ms(r[l]['cpu_p95'])}" for l in labels)
        main = " | ".join(f"{ms(r[l]['main_median'])} / {ms(r[l]['main_p95'])}" for l in labels)
        frames = " + ".join(str(r[l]["frames"]) for l in labels)
        out(f"| {title} | {frames} | {calls} | {cpu} | {main} |")
    out("")

    worst_core = worst_core_median = 0
    ins_margin = []
    if instructions:
        out("## Instructions per frame")
        out("")
        out("Instructions of the game thread's frame work (the scene's update and draw, the renderer's start "
            "and end of the frame, the pictures written into textures at the frame's end) in every frame "
            "measured, under callgrind: the core's own (with its drawing layer and renderer) and, apart, the "
            "GL driver's beneath the calls it makes. Median / maximum over the frames.")
        out("")
        out("| moment | frames | " + " | ".join(f"{l}: core | {l}: driver" for l in labels) +
            " | shipped against in order, core + driver |")
        out("|---|---|" + "---|" * (2 * len(labels)) + "---|")
        for name, title, _ in results:
            ins = instructions.get(name)
            if not ins:
                continue
            shipped = ins[SHIPPED[0]]
            worst_core = max(worst_core, shipped["core_max"])
            worst_core_median = max(worst_core_median, shipped["core_median"])
            margin = ins[IN_ORDER[0]]["all_median"] / max(1, shipped["all_median"])
            ins_margin.append(margin)
            cells = " | ".join(f"{thousands(ins[l]['core_median'])} / {thousands(ins[l]['core_max'])} | "
                               f"{thousands(ins[l]['driver_median'])} / {thousands(ins[l]['driver_max'])}"
                               for l in labels)
            out(f"| {title} | {shipped['frames']} | {cells} | {margin:.2f} times fewer |")
        out("")

    if results:
        out("## Which batching ships")
        out("")
        # Judged on the median moment: a screen of a few pictures, such as
        # the main menu, leaves no batching anything to save.
        clear_calls = bool(calls_margin) and statistics.median(calls_margin) >= CLEAR_MARGIN_CALLS
        clear_ins = bool(ins_margin) and statistics.median(ins_margin) >= CLEAR_MARGIN_INSTRUCTIONS
        text = (f"Against the in-order batching, the shipped configuration takes {min(calls_margin):.1f}–"
                f"{max(calls_margin):.1f} times fewer draw calls (median frames)")
        if ins_margin:
            text += f" and {min(ins_margin):.2f}–{max(ins_margin):.2f} times fewer instructions"
        text += (f"; a clear margin is {CLEAR_MARGIN_CALLS:g} times on draw calls or "
                 f"{CLEAR_MARGIN_INSTRUCTIONS:g} times on instructions in the median moment. ")
        if clear_calls or clear_ins:
            text += ("It beats it by that margin: the reordering queue with shared pages stays the default, "
                     "the in-order batching is behind `--in-order-batching`.")
        else:
            text += ("It does not beat it by that margin: the in-order batching should be the default, the "
                     "reordering queue behind its switch.")
        out(text)
        out("")

    own_mb = None
    if startup:
        out("## Start-up")
        out("")
        out("Each step of the start-up ends at the time given, in milliseconds from just before the process "
            f"was started (`--timeline-out`), median and slowest of {START_REPEATS} first starts; the splash, "
            "the terms box and the main menu follow in the order the player sees them.")
        out("")
        out("| step | ends at | took | slowest |")
        out("|---|---|---|---|")
        before = 0.0
        for name, median, slowest in startup["timeline"]:
            out(f"| {name} | {median:.1f} ms | {median - before:.1f} ms | {slowest:.1f} ms |")
            before = median
        out("")
        out(f"Process start to the main menu's first frame, without the splash's fixed 3 s: "
            f"{startup['menu_ms']:.0f} ms (slowest {startup['menu_max_ms']:.0f} ms).")
        out("")
    if memory:
        peak_kb, gl_kb, start_kb = memory
        own_mb = (peak_kb - gl_kb) / 1024
        out("## Memory")
        out("")
        out("| measure | resident |")
        out("|---|---|")
        if start_kb:
            out(f"| peak, start-up to the main menu | {start_kb / 1024:.0f} MB |")
        out(f"| peak, a run through every screen | {peak_kb / 1024:.0f} MB |")
        out(f"| the GL stack alone, measured right after | {gl_kb / 1024:.0f} MB |")
        out(f"| the game's own at its peak: the two above apart | {own_mb:.0f} MB |")
        out("")
        out("The GL stack alone is a hidden window with its context and the renderer, one frame drawn: on this "
            "machine that is Mesa's software driver with the LLVM it compiles shaders with, which a phone's "
            "driver does not carry. The game's own share holds every texture it has (the software driver "
            "keeps them in the process's memory), its sounds, the libraries it links beyond the GL stack, and "
            "the driver's code for the game's shaders and states.")
        out("")

    out("## Goals")
    out("")
    if results:
        out(f"- At most {GOAL_DRAW_CALLS} draw calls in any frame of any screen: largest seen {worst_calls} — "
            f"{verdict(worst_calls <= GOAL_DRAW_CALLS)}.")
        out(f"- Batched frame at least {GOAL_CPU_RATIO:.0f} times cheaper in CPU than one call a picture: "
            f"process CPU {min(ratios_cpu):.2f}–{max(ratios_cpu):.2f} times — "
            f"{verdict(min(ratios_cpu) >= GOAL_CPU_RATIO)}; game thread {min(ratios_main):.2f}–"
            f"{max(ratios_main):.2f} times — {verdict(min(ratios_main) >= GOAL_CPU_RATIO)}.")
    if instructions:
        out(f"- The core's update and draw at most {GOAL_CORE_INSTRUCTIONS:,} instructions in every frame of "
            f"every moment: largest median of a moment {worst_core_median:,.0f}, largest frame "
            f"{worst_core:,.0f} — {verdict(worst_core <= GOAL_CORE_INSTRUCTIONS)}.")
    if startup:
        out(f"- First frame within {GOAL_FIRST_FRAME_MS} ms of process start: {startup['first_ms']:.0f} ms "
            f"(slowest {startup['first_max_ms']:.0f} ms) — {verdict(startup['first_ms'] <= GOAL_FIRST_FRAME_MS)}.")
    if own_mb is not None:
        out(f"- The game's own memory at most {GOAL_OWN_MEMORY_MB} MB beyond the GL stack alone, at its peak "
            f"over a run through every screen: {own_mb:.0f} MB — {verdict(own_mb <= GOAL_OWN_MEMORY_MB)}.")
    out("")
    write_closing_note(out, startup, own_mb, instructions)
    for section in preserved:
        out(section)
        out("")
    with open(path, "w") as f:
        f.write("\n".join(lines))


def write_closing_note(out, startup, own_mb, instructions):
    """What moved each figure since the run before the start-up and memory
    work: the changes are the game's, the numbers this run's."""
    out("## What moved the figures")
    out("")
    if startup:
        out(f"- First frame: {BEFORE_FIRST_FRAME_MS} ms before, {startup['first_ms']:.0f} ms now. Pictures are "
            "decoded on worker threads while the start-up goes on, and only their files are read and their headers checked on its path; "
            "the splash gets a page of its own, so the first frame writes only the splash into a texture; "
            "libcurl and the libraries it brings are loaded with the first request instead of before main; "
            "the sounds are only found on its path and decoded on a worker thread (a play that comes before "
            "its sound's decoding waits for it). The steps left are in the timeline above: the window and GL "
            "context, the first frame's drawing (the driver compiling the shaders of its states) and the "
            "libraries loaded before main (SDL's and its mixer's decoders) are the largest.")
    if own_mb is not None:
        out(f"- The game's own memory: {BEFORE_PEAK_MB - BEFORE_GL_MB} MB before ({BEFORE_PEAK_MB} MB at the "
            f"peak less {BEFORE_GL_MB} MB for the GL stack), {own_mb:.0f} MB now. Decoded pixels are kept only "
            "until they reach their texture (a lost context reads the file again); pages are as large as the "
            "pictures packed into them and pages drawn into grow with their pictures; the effects are mixed "
            "in one channel at their own size and kept without the room their conversion needed; libcurl is not mapped until a request; the C library gives large "
            "freed blocks back to the system.")
    if instructions:
        out(f"- Instructions: counted before over the first {BEFORE_COUNTED_FRAMES} frames of each moment, now "
            "over every frame measured, so the maximum includes the busiest frames (the merge's).")
    out("")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--out", default=os.path.join(HERE, "..", "results.md"))
    parser.add_argument("--only", action="append",
                        help="run only these moments (\"startup\": the start-up and memory runs)")
    parser.add_argument("--no-callgrind", action="store_true")
    parser.add_argument("--jobs", type=int, default=max(1, min(4, (os.cpu_count() or 2) // 3)),
                        help="callgrind runs at once")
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
            print(f"{m.name}: {m.runs} x {len(CONFIGS)} runs of frames {m.first}-{m.last}", flush=True)
            results.append((m.name, m.title, measure_frames(runner, m)))
        startup, memory = None, None
        if not args.only or "startup" in args.only:
            print("start-up", flush=True)
            s = Moment(os.path.join(HERE, "startup", "start.txt"))
            startup = measure_startup(runner, s, s.last, repeats=START_REPEATS)
            print("tour of every screen and the GL stack alone", flush=True)
            peak, gl = measure_memory(runner, Moment(os.path.join(HERE, "startup", "tour.txt")))
            memory = (peak, gl, startup["peak_kb"])
        counted = [m for m in moments if m.callgrind]
        if counted and not args.no_callgrind and shutil.which("valgrind"):
            instructions = measure_every_instruction_count(runner, counted, args.jobs)
        write_results(args.out, results, instructions, startup, memory)
        print(f"wrote {os.path.relpath(args.out)}")
    finally:
        if args.keep:
            print(f"runs kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
