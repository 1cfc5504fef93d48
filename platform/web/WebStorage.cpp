/*
 * Mirrors the data folder of Emscripten's in-memory file system into IndexedDB and fills the
 * resource folder over HTTP. OpenWebStorage registers two FileUtils hooks, then starts the
 * JavaScript side, whose state lives in Module.ffStorage and is shared by the keep, pending and
 * fetch calls. Start-up is asynchronous and comes back to C++ through ff_storage_ready. Paths are
 * matched by prefix against the two folder names and the remainder becomes the record key or the
 * resource name, so both folder names have to end in a slash.
 */
#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include "platform/FileUtils.h"

namespace {

// Holds the caller's callback while start-up runs. It is null again afterwards, so a repeated
// ready signal does nothing.
void (*sReady)() = nullptr;

}  // namespace

// JavaScript calls this by its exported name, hence the C linkage and the keepalive mark: no C++
// code refers to it, and the linker could otherwise drop it.
extern "C" EMSCRIPTEN_KEEPALIVE void ff_storage_ready()
{
    if (sReady) sReady();
    sReady = nullptr;
}

// clang-format off
EM_JS(void, ff_storage_open, (const char* dataFolder, const char* resourceFolder), {
    const data = UTF8ToString(dataFolder);
    const res = UTF8ToString(resourceFolder);
    const s = Module.ffStorage = {data: data, res: res, db: null, pending: 0, index: new Set(),
                                  base: Module.ffResourceBase || "res/"};
    Module.ffResourceURL = (name) => s.index.has(name) ? s.base + name.split("/").map(encodeURIComponent).join("/") : null;
    FS.mkdirTree(data);
    FS.mkdirTree(res);

    // The small text files (the levels, which the profile counts at the
    // start, and the fonts' glyph tables) come all at once, side by side,
    // instead of one request at a time when the game opens them.
    const together = (name) => name.endsWith(".txt") || name.endsWith(".fnt");
    const index = fetch(s.base + "index.txt").then((r) => r.ok ? r.text() : "").catch(() => "").then((text) => {
        for (const line of text.split("\n")) {
            // The name starts after the first space, so it may hold spaces itself: "12 a b.txt"
            // gives "a b.txt". A line without a space, such as the empty one after the last
            // newline, is passed over.
            const space = line.indexOf(" ");
            if (space > 0) s.index.add(line.slice(space + 1));
        }
        if (s.index.size === 0) console.log("FILES: the resource index res/index.txt is missing or empty");
        return Promise.all(Array.from(s.index).filter(together).map((name) =>
            fetch(Module.ffResourceURL(name)).then((r) => r.ok ? r.arrayBuffer() : null).then((bytes) => {
                if (!bytes) return;
                const full = res + name;
                FS.mkdirTree(full.slice(0, full.lastIndexOf("/")));
                FS.writeFile(full, new Uint8Array(bytes));
            }).catch(() => {})));
    });

    const kept = new Promise((done) => {
        let request;
        try { request = indexedDB.open("facetfall", 1); } catch (e) { request = null; }
        if (!request) { console.log("STORAGE: no persistent storage here; nothing will be kept"); done(); return; }
        request.onupgradeneeded = () => request.result.createObjectStore("files");
        request.onerror = () => { console.log("STORAGE: persistent storage refused; nothing will be kept"); done(); };
        request.onsuccess = () => {
            s.db = request.result;
            const tx = s.db.transaction("files", "readonly");
            const store = tx.objectStore("files");
            const names = store.getAllKeys();
            const files = store.getAll();
            tx.oncomplete = () => {
                for (let i = 0; i < names.result.length; ++i) {
                    // Keys and contents are paired by position. That holds because getAllKeys and
                    // getAll both answer in key order and run in the same transaction.
                    const name = String(names.result[i]);
                    // Names are plain file names of the data folder.
                    if (name.indexOf("/") >= 0 || name === "." || name === "..") continue;
                    FS.writeFile(data + name, new Uint8Array(files.result[i]));
                }
                done();
            };
            tx.onerror = () => { console.log("STORAGE: the kept files cannot be read"); done(); };
        };
    });
    Promise.all([index, kept]).then(() => Module._ff_storage_ready());
});

// Does nothing for a path outside the data folder, for one in a subfolder of it, or when no
// database was opened.
EM_JS(void, ff_storage_keep, (const char* path), {
    const s = Module.ffStorage;
    const full = UTF8ToString(path);
    if (!s || !s.db || !full.startsWith(s.data)) return;
    const name = full.slice(s.data.length);
    if (name.indexOf("/") >= 0) return;
    let tx;
    try {
        tx = s.db.transaction("files", "readwrite");
        // The store has no key path, so the name is passed as the key, and a later save of the
        // same name replaces the record. put clones the bytes at once, so writing the file again
        // does not alter a save already queued.
        tx.objectStore("files").put(FS.readFile(full), name);
    } catch (e) {
        // An unreadable file and a refused transaction both end here, before pending is raised, so
        // the count is unchanged.
        console.log("STORAGE: " + name + " cannot be kept: " + e);
        return;
    }
    s.pending++;
    tx.oncomplete = () => { s.pending--; };
    tx.onabort = tx.onerror = () => { s.pending--; console.log("STORAGE: " + name + " was not kept"); };
    // Committed now, not when the page next idles: the page may be going.
    if (tx.commit) tx.commit();
});

EM_JS(int, ff_storage_pending, (), {
    const s = Module.ffStorage;
    return s ? s.pending : 0;
});

// A synchronous request: the game asks for a file in the middle of a frame
// and goes on with it. Bytes come through as text of one byte a character.
EM_JS(int, ff_resource_fetch, (const char* path), {
    const s = Module.ffStorage;
    const full = UTF8ToString(path);
    if (!s || !full.startsWith(s.res)) return 0;
    const url = Module.ffResourceURL(full.slice(s.res.length));
    if (!url) return 0;
    const xhr = new XMLHttpRequest();
    try {
        // The false makes the request synchronous. A window's synchronous request may not set a
        // binary responseType, which is why the bytes have to travel as text.
        xhr.open("GET", url, false);
        // This charset maps bytes 0x80 to 0xFF to U+F780 to U+F7FF, so the mask below recovers
        // them: 0xE9 arrives as 0xF7E9 and becomes 0xE9 again. Decoding as UTF-8 would destroy
        // such bytes.
        xhr.overrideMimeType("text/plain; charset=x-user-defined");
        xhr.send(null);
    } catch (e) {
        // A synchronous send throws on a network failure. An HTTP error such as 404 does not, and
        // is left to the status test.
        console.log("FILES: cannot fetch " + url + ": " + e);
        return 0;
    }
    if (xhr.status !== 200) { console.log("FILES: " + url + " answered " + xhr.status); return 0; }
    const text = xhr.responseText;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    FS.mkdirTree(full.slice(0, full.lastIndexOf("/")));
    FS.writeFile(full, bytes);
    return 1;
});
// clang-format on

namespace platform {

namespace {

void KeepSaved(const std::string& path)
{
    ff_storage_keep(path.c_str());
}

// True means the file has been written at fullPath in memory and can be opened there.
bool FetchResource(const std::string& fullPath)
{
    return ff_resource_fetch(fullPath.c_str()) != 0;
}

}  // namespace

void OpenWebStorage(const std::string& dataFolder, const std::string& resourceFolder, void (*ready)())
{
    // The callback and the hooks are in place before the JavaScript starts. This function returns
    // while loading is still under way, so the files can be relied on only from ready onwards.
    sReady = ready;
    FileUtils::SetSavedHook(&KeepSaved);
    FileUtils::SetResourceSource(&FetchResource);
    ff_storage_open(dataFolder.c_str(), resourceFolder.c_str());
}

int PendingWebSaves()
{
    return ff_storage_pending();
}

}  // namespace platform
