/*
 * Turns dialog and input callbacks into strings in one list, so their relative order is kept.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/Board.h"

// A screen that notes the answers it hears.
class AskingBoard : public Board {
public:
    void SystemDialogClosed(int button) override { answers.push_back("dialog " + std::to_string(button)); }
    void InputEnded(int id, const char* text) override
    {
        // Appending a null pointer to a string is undefined, so null gives "input 3 (null)" for id
        // 3.
        answers.push_back("input " + std::to_string(id) + " " + (text ? text : "(null)"));
    }
    std::vector<std::string> answers;
};
