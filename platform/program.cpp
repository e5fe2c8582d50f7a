/*
 * Ends the program by throwing, so that destructors still run, and writes complaints to stderr.
 */
#include "platform/program.h"

#include <iostream>

#include "platform/engine/status.h"

void end_program() { throw engine::ProgramEnd{.exit_code = 0}; }

void complain(const String& subject, const String& problem) { std::cerr << subject + ": " + problem + '\n'; }
