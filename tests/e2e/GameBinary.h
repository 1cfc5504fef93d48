/*
 * Each object owns one temporary folder, and the script, the game's data and its standard error
 * pass between test and child process as files in it. Run blocks until the child has ended, so
 * Read, Pixel and Errors are meant for afterwards, while the object still lives. Later runs of one
 * object find the data and cache folders as the earlier ones left them.
 */
#pragma once

// Runs the facetfall binary headless with a script in a folder of its own,
// and reads back what it wrote.

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace e2e {

struct Rgb {
    int r, g, b;
};

class GameBinary {
public:
    GameBinary()
    {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/facetfall-e2e-XXXXXX";
        if (mkdtemp(pattern)) mFolder = std::string(pattern) + "/";
    }
    ~GameBinary()
    {
        std::error_code ignored;
        if (!mFolder.empty()) std::filesystem::remove_all(mFolder, ignored);
    }

    const std::string& Folder() const { return mFolder; }
    std::string File(const std::string& name) const { return mFolder + name; }

    // The exit code; what the game wrote to standard error goes to Errors().
    int Run(const std::string& script, std::vector<std::string> args)
    {
        // The temporary stream closes at the end of this statement, which puts the script on disk
        // before the child starts.
        std::ofstream(File("run.txt")) << script;
        args.insert(args.begin(), {FACETFALL_BINARY, "--headless", "--script", File("run.txt"),
                                   "--data-dir", File("data"), "--cache-dir", File("cache")});
        // These pointers lead into the strings of args, which must stay unchanged until the spawn.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string errors = File("stderr.txt");
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, FACETFALL_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        mErrors = Read("stderr.txt");
        // An exit with code 3 gives 3; death by a signal gives -1, as a failed spawn does.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::string& Errors() const { return mErrors; }

    // One pixel of a screenshot, x and y from the top left; -1s when the
    // picture cannot be read.
    Rgb Pixel(const std::string& name, int x, int y) const
    {
        SDL_Surface* loaded = IMG_Load(File(name).c_str());
        if (!loaded) return Rgb{-1, -1, -1};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba || x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) {
            if (rgba) SDL_FreeSurface(rgba);
            return Rgb{-1, -1, -1};
        }
        // Rows lie pitch bytes apart, which can exceed 4 * w: with a pitch of 48, pixel (2, 1)
        // starts at byte 56.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        Rgb c{p[0], p[1], p[2]};
        SDL_FreeSurface(rgba);
        return c;
    }

private:
    std::string mFolder;
    std::string mErrors;
};

}  // namespace e2e
