/*
 * Builds a JSON snapshot of the board stack and hands it to the automation hooks. StateJson writes
 * the fixed keys from the current scene, then asks each registered section for its value. The
 * sections live in one list shared by the whole program, in the order they were first added.
 */
#include "framework/StateDump.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "platform/Automation.h"

namespace {

std::vector<std::pair<std::string, StateSection>>& Sections()
{
    // Built on the first call, so a section can be added even from another file's static
    // initialiser.
    static std::vector<std::pair<std::string, StateSection>> sections;
    return sections;
}

}  // namespace

void AddStateSection(const std::string& key, StateSection section)
{
    for (auto& entry : Sections()) {
        if (entry.first != key) continue;
        // Replaced in place, so the key keeps its position in the output and never appears twice.
        entry.second = std::move(section);
        return;
    }
    Sections().emplace_back(key, std::move(section));
}

void RemoveStateSection(const std::string& key)
{
    auto& sections = Sections();
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (it->first != key) continue;
        sections.erase(it);
        return;
    }
}

std::string BoardClassName(const Board* board)
{
    if (!board) return "null";
    // Dereferencing gives the class of the actual object, not Board.
    const char* mangled = typeid(*board).name();
    int status = 0;
    // The returned buffer is allocated with malloc and is null on failure. The name is copied
    // before the free, and freeing null does nothing.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up do not count as negative and fall under the 0x20 test;
    // UTF-8 text passes through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string StateJson()
{
    const BoardScene* scene = Board::GetBoardScene();
    std::string json = "{\"frame\": ";
    json += std::to_string(scene ? scene->frameNumber() : 0);
    json += ", \"top_board\": ";
    const Board* top = scene ? scene->topBoard() : nullptr;
    // With no board this is a bare null; BoardClassName's text would come out as a quoted string.
    json += top ? JsonString(BoardClassName(top)) : "null";
    json += ", \"stack\": [";
    if (scene) {
        bool first = true;
        scene->boardStack().ForEach([&json, &first](Board* b) {
            if (!first) json += ", ";
            first = false;
            json += JsonString(BoardClassName(b));
        });
    }
    json += "], \"has_dialog\": ";
    json += scene && scene->hasDialog() ? "true" : "false";
    // A section must not add or remove sections while it runs, as that could invalidate this
    // loop's iterator.
    for (const auto& entry : Sections()) {
        // Calling an empty std::function would throw.
        if (!entry.second) continue;
        const std::string value = entry.second();
        if (value.empty()) continue;
        // The value goes in as it is, so a section quotes its own strings, for instance with
        // JsonString.
        json += ", " + JsonString(entry.first) + ": " + value;
    }
    return json + "}";
}

void InstallStateDump()
{
    platform::Automation().stateJson = &StateJson;
    platform::Automation().topBoard = [] {
        const BoardScene* scene = Board::GetBoardScene();
        return BoardClassName(scene ? scene->topBoard() : nullptr);
    };
}
