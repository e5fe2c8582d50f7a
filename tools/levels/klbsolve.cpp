// Checks a level file: solves each level, or says what is wrong with it.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tools/levels/solver.h"

namespace {

// Differs from EXIT_FAILURE where that is 1, as on the usual platforms, so a script can tell a
// wrong call from a file that failed the check.
constexpr int bad_usage = 2;

std::string counted(std::ptrdiff_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

/// True if the level has a solution.
bool report(const levels::Level& level) {
    std::cout << level.title << " (" << level.width << " x " << level.rows.size() << "): ";
    try {
        // The default position limit applies, so a level with too many positions ends in the
        // `TooLarge` branch instead of filling the memory.
        if (const auto solution = levels::solve(level)) {
            std::cout << counted(solution->pushes, "push", "pushes") << ", "
                      << counted(std::ssize(solution->moves), "move", "moves") << "\n    " << solution->moves
                      << '\n';
            return true;
        }
        std::cout << "UNSOLVABLE: no way leads to the exit\n";
    } catch (const levels::Malformed& error) {
        std::cout << "MALFORMED: " << error.what() << '\n';
    } catch (const levels::TooLarge& error) {
        std::cout << "TOO LARGE to solve, though it may have a solution: " << error.what() << '\n';
    }
    return false;
}

/// True if the game would load the file and every level has a solution.
bool check(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        std::cerr << name << ": cannot open the file\n";
        return false;
    }
    try {
        int number = 0;
        int failures = 0;
        // The whole file is read before the first level is solved, so a refusal on a late line
        // leaves even the good levels ahead of it without a result.
        for (const levels::Level& level : levels::read_levels(file)) {
            std::cout << ++number << ". ";
            if (!report(level)) ++failures;
        }
        if (number == 0) std::cerr << name << ": no levels; each begins with a line \";;Title: NAME\"\n";
        if (failures > 0)
            std::cerr << name << ": " << counted(failures, "level", "levels") << " not solved\n";
        // A file without levels has no failures either, so the count must be tested too.
        return number > 0 && failures == 0;
    } catch (const levels::Refused& error) {
        std::cerr << name << ':' << error.line << ": the game would refuse this: " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, since there may be no argv[1] to look into. An argument that
    // begins with a dash is taken for an option, so a file of such a name needs a path in front,
    // as in ./-x.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: klbsolve FILE\n";
        return bad_usage;
    }
    return check(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
