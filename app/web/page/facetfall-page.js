// Starts the game on the page: the module's settings, then the game's own
// script (facetfall.js), which loads facetfall.wasm beside it.
"use strict";
(function () {
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");

  function show(text, withReload) {
    status.textContent = text;
    if (withReload) {
      const again = document.createElement("button");
      again.type = "button";
      again.textContent = "Play again";
      again.addEventListener("click", () => window.location.reload());
      status.appendChild(document.createElement("br"));
      status.appendChild(again);
    }
    status.hidden = false;
  }

  const Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
    onRuntimeInitialized: () => {
      status.hidden = true;
      canvas.focus();
    },
    // The game has quit (the main menu's quit, the frame limit).
    ffEnded: (code) => {
      Module.ffEndedAlready = true;
      show(code === 0 ? "Thanks for playing Facetfall!" : "Facetfall! has stopped.", true);
    },
    ffFailed: (message) => show("Facetfall! cannot start: " + message, true),
    // For tests and tools: the run's state, its frame, saves on their way.
    ffState: () => JSON.parse(Module.UTF8ToString(Module._ff_state_json())),
    ffFrame: () => Module._ff_frame(),
    ffPendingSaves: () => Module._ff_pending_saves(),
  };
  window.Module = Module;
  window.addEventListener("error", (e) => show("Facetfall! has stopped: " + e.message, true));

  const script = document.createElement("script");
  script.src = "facetfall.js";
  script.onerror = () => show("Facetfall! could not be loaded.", true);
  document.body.appendChild(script);
})();
