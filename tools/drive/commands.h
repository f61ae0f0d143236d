#pragma once

#include <string>
#include <string_view>

class Driver;

// Carries out one command line, and gives its answer: one line of JSON. docs/driver.md lists the commands.
std::string Execute(Driver& driver, std::string_view line);
