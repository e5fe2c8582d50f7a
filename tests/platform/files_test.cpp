/*
 * Checks how text files are found, opened and read line by line through numbered channels.
 * `lines_of` does a whole read on channel 1 and needs no running engine. The tests that look at
 * messages or at the exit status go through `run`, which captures them.
 */
#include "platform/files.h"

#include "tests/platform/engine_fixture.h"

namespace {

using Files = EngineTest;
using Lines = std::vector<String>;

Lines lines_of(const String& file) {
    // Each line is read into a string that already holds "stale", so a read that leaves old text
    // behind shows up, even for an empty line.
    Lines lines;
    open_file(1, file, for_reading);
    while (!end_of_file(1)) read_line(1, lines.emplace_back("stale"));
    close_file(1);
    return lines;
}

TEST_F(Files, LinesComeWithoutTheirEnds) {
    const String longest(1023, 'x');
    // The length is given because a zero byte would end the literal early.
    const String odd_bytes("\xff\0\x1a", 3);
    // One carriage return is dropped before a line feed or the end of the file, and a second one
    // stays. A line keeps 1023 characters and the rest is skipped up to its end. In the last case
    // the return is the 1023rd character and "y" follows it, so it is kept as text.
    const std::vector<std::pair<String, Lines>> cases{
        {"", {}},
        {"\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\nb\r", {"a", "b"}},
        {"a\rb\r\r\n", {"a\rb\r"}},
        {odd_bytes + "\n" + odd_bytes, {odd_bytes, odd_bytes}},
        {longest + "\r\nnext", {longest, "next"}},
        {longest + String(5000, 'y') + "\nnext", {longest, "next"}},
        {longest.substr(1) + "\ry\n", {longest.substr(1) + "\r"}},
    };
    for (const auto& [bytes, lines] : cases) {
        write_file("file", bytes);
        EXPECT_EQ(lines_of("file"), lines);
    }
}

TEST_F(Files, TheExactNameComesFirstAndThenAnyLetterCase) {
    write_file("folder/LEVELS.klb", "upper");
    EXPECT_EQ(lines_of("folder/levels.KLB"), Lines{"upper"});
    // Now two names differ only in case, and each must lead to its own file.
    write_file("folder/levels.KLB", "exact");
    EXPECT_EQ(lines_of("folder/levels.KLB"), Lines{"exact"});
    EXPECT_EQ(lines_of("folder/LEVELS.klb"), Lines{"upper"});
}

TEST_F(Files, WhatDoesNotOpenIsNamedAndLeavesTheChannelEmpty) {
    write_file("folder/file", "line");
    for (const String name : {"missing.klb", "folder", "nowhere/file"}) {
        const Outcome outcome = run([&] {
            // Channel 1 holds an open file with a line to read, so the end of file below can only
            // come from the failed second opening.
            open_file(1, "folder/file", for_reading);
            open_file(1, name, for_reading);
            EXPECT_TRUE(end_of_file(1));
        });
        EXPECT_THAT(outcome.err, IsOneLineStarting(name + ": "));
    }
}

TEST_F(Files, AFolderThatDoesNotOpenIsNamedAndTheOldOneStays) {
    write_file("folder/file", "line");
    const Outcome outcome = run([] {
        set_current_dir("folder");
        set_current_dir("Nowhere");
        // Found only if the current folder is still "folder", since no such file lies outside it.
        EXPECT_EQ(lines_of("FILE"), Lines{"line"});
    });
    EXPECT_THAT(outcome.err, IsOneLineStarting("Nowhere: "));
}

TEST_F(Files, ReadingWithNothingLeftEndsTheProgramWithStatus3) {
    write_file("file", "only\n");
    String line;
    const Outcome outcome = run([&] {
        open_file(1, "file", for_reading);
        read_line(1, line);
        read_line(1, line);
    });
    // The second read ended the program without touching the string.
    EXPECT_EQ(line, "only");
    EXPECT_EQ(outcome.exit_code, 3);
    EXPECT_EQ(outcome.out, "GLB Error: 3\nexit\n");
    // A channel that was never opened counts as one with nothing left.
    EXPECT_EQ(run([&] { read_line(2, line); }).exit_code, 3);
}

}  // namespace
