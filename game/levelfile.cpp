/*
 * Parses the level file in one pass: find a title line, store it, take the next wall as the top,
 * then store rows until that same wall comes again. `fileline` holds the current line and
 * `wallline` the wall to match. `storetitle` raises `numlevels` first, so the steps after it write
 * to level `numlevels - 1`.
 */
#include "game/levelfile.h"

#include <string>

#include "game/state.h"
#include "platform/files.h"
#include "platform/program.h"

namespace {

constexpr const char* file_name = "originalextended.klb";
constexpr const char* title_mark = ";;Title: ";
constexpr const char* wall_mark = "#";
constexpr int channel = 1;
constexpr int borders = 2;

long long line_number = 0;

/// The engine ends the program at a bad read or index, in its own terms. Just before, this tells the level's
/// author what to mend.
void explain(const String& cause) { complain(String(file_name) + ":" + std::to_string(line_number), cause); }

void nextline() {
    read_line(channel, fileline);
    ++line_number;
}

void nextlinetowards(const String& awaited) {
    if (end_of_file(channel)) explain("the file ends before the level's " + awaited);
    nextline();
}

bool linestartswith(const char* start) {
    return string_equal_cstr(substring(fileline, 0, length(start)), start);
}

void findtitle() {
    while (!end_of_file(channel)) {
        nextline();
        if (linestartswith(title_mark)) return;
    }
    // Set only when no title was found: a title on the file's last line returns before this.
    endoffile = 1;
}

void storetitle() {
    if (numlevels == most_levels) explain("a file has at most " + number_to_text(most_levels) + " levels");
    string_assign(leveltitles(numlevels), substring(fileline, length(title_mark), to_the_end));
    ++numlevels;
}

void readtopwall() {
    do {
        nextlinetowards("top wall");
    } while (!linestartswith(wall_mark));
    string_assign(wallline, fileline);
    // A wall of 20 characters makes 18 columns.
    levelsize(numlevels - 1, size_in_columns) = static_cast<Number>(length(wallline) - borders);
}

void storerow() {
    if (mazerows == most_rows) explain("a level has at most " + number_to_text(most_rows) + " rows");
    string_assign(levelrows(numlevels - 1, mazerows), fileline);
    ++mazerows;
}

void readrows() {
    // Counts the rows stored so far, and so is also the index of the next.
    mazerows = 0;
    do {
        nextlinetowards("bottom wall, an exact copy of its top wall");
        // Only an exact copy of the top wall ends the level, trailing spaces included. Any other
        // line, even a blank one, becomes a row.
        if (string_not_equal(fileline, wallline)) storerow();
    } while (!string_equal(fileline, wallline));
    levelsize(numlevels - 1, size_in_rows) = mazerows;
}

}  // namespace

void loadKolbrats() {
    open_file(channel, file_name, for_reading);
    numlevels = 0;
    endoffile = 0;
    line_number = 0;
    while (!end_of_file(channel)) {
        findtitle();
        if (endoffile == 1) break;
        storetitle();
        readtopwall();
        readrows();
    }
    close_file(channel);
}
