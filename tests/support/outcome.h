#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>

/// How a run of the program ended, and what it printed.
struct Outcome {
    int exit_code = 0;
    std::string out;
    std::string err;
};

/// Calls `program`, which returns an exit code, with its output caught.
Outcome outcome_of(auto program) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit_code = program();
    Outcome outcome{exit_code, testing::internal::GetCapturedStdout(),
                    testing::internal::GetCapturedStderr()};
    if (testing::Test::HasFailure()) std::cout << outcome.out;  // a failure's report was caught with the rest
    return outcome;
}
