#include "platform/desktop/DesktopHost.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/desktop/DesktopHostInfo.h"
#include "platform/desktop/DialogText.h"

extern char** environ;

namespace platform {

int DisplayWidthForDialogs()
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (display < 0) display = 0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0) return usable.w;
    return kAssumedDisplayWidth;
}

std::string DialogTextFor(const std::string& text)
{
    return WrapText(ForTheMouse(text), DialogColumns(DisplayWidthForDialogs()));
}

DesktopHost::DesktopHost(const DesktopHostSettings& settings) : HelperHost(settings) {}

bool DesktopHost::hasConnection()
{
    return MachineHasNetworkRoute();
}
std::string DesktopHost::countryCode()
{
    return CountryFromLocale(LocaleFromEnvironment());
}
std::string DesktopHost::languageCode()
{
    return LanguageFromLocale(LocaleFromEnvironment());
}

// Message boxes: one button per label given, answered with its number (1 to
// 3 in the order of the labels), or 0 when the box was closed otherwise.

void DesktopHost::openDialog(const HostArgs& args)
{
    const std::string title = Text(args[0]);
    const std::string message = Text(args[1]);

    // Enter takes the first button, Escape the last: the game's boxes put
    // the answer that goes on first and the one that does nothing last.
    std::vector<std::string> labels;
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        const HostArg& label = args[2 + i];
        if (label.isNull) continue;
        labels.push_back(ForTheMouse(label.text));
        ids.push_back(i + 1);
    }
    std::vector<SDL_MessageBoxButtonData> buttons(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        buttons[i].buttonid = ids[i];
        buttons[i].text = labels[i].c_str();
        if (i == 0) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == labels.size()) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    }
    const std::string shownTitle = ForTheMouse(title);
    const std::string text = DialogTextFor(message);
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = SDL_GL_GetCurrentWindow();
    box.title = shownTitle.c_str();
    box.message = text.c_str();
    box.numbuttons = static_cast<int>(buttons.size());
    box.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log("KVKSINK message box could not be shown: %s", SDL_GetError());
        pressed = 0;
    }
    const int answer = pressed > 0 ? pressed : 0;
    // The answer arrives with the next frame, as the device's host sends it.
    post([this, answer]() { answerDialog(answer); });
}

namespace {

// Runs the desktop's entry dialog without a shell, every text its own
// argument. True with the entered line when it was confirmed.
bool RunEntryDialog(const std::string& title, const std::string& prompt, const std::string& text, std::string* entered)
{
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<std::string> words = {"zenity", "--entry", "--title", title, "--text", prompt, "--entry-text", text};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "zenity", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        Log("KVKSINK no text entry dialog on this desktop (zenity could not be started)");
        return false;
    }

    std::string line;
    char chunk[256];
    ssize_t got;
    while ((got = read(out[0], chunk, sizeof chunk)) > 0) line.append(chunk, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    *entered = line;
    return true;
}

}  // namespace

void DesktopHost::openTextEntry(const HostArgs& args)
{
    const std::string title = Text(args[0]);
    const std::string text = Text(args[1]);
    // The entry runs beside the game; its answer waits for the next frame.
    // The thread holds the queue, which outlives a host that is gone first.
    std::shared_ptr<TaskQueue> queue = taskQueue();
    // Measured here: the display is known on the main thread only.
    const std::string prompt = DialogTextFor(title);
    std::thread([this, queue, title = ForTheMouse(title), prompt, text]() {
        std::string entered;
        const bool confirmed = RunEntryDialog(title, prompt, text, &entered);
        queue->push([this, confirmed, entered]() {
            if (confirmed)
                answerInput(entered.c_str());
            else
                answerInputCancel();
        });
    }).detach();
}

}  // namespace platform
