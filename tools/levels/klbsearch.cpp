// Proposes a level, in the form of a level file. The same arguments always give the same level.

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <span>

#include "tools/levels/search.h"
#include "tools/levels/solver.h"

namespace {

using levels::Symmetry;

// Differs from EXIT_FAILURE, so a script can tell a wrong command line from a search that found
// nothing.
constexpr int bad_usage = 2;
constexpr int most_pushes = 1000;
constexpr int most_looseness = 10'000;
constexpr int unlimited = std::numeric_limits<int>::max();

// The defaults in brackets are written out by hand. The options that are not given keep the values
// of a new Wish, so a change there has to be repeated here.
constexpr const char* usage =
    R"(usage: klbsearch (--size WIDTHxROWS | --sketch FILE) [OPTION VALUE]...
  --sketch FILE   the file's first level, with "?" for the cells to decide; doors are optional
  --pushes N      the fewest pushes to aim for (20)
  --traps N       how many fatal slides to allow (0: the player cannot get stuck)
  --symmetry S    none, mirror, flip or turn (none)
  --looseness N   how many positions to allow for each push; raise it for roomy sketches (40)
  --steps N       how many changes to try (50000)
  --seed N        another seed gives another level (1)
)";

// Thrown for mistakes in the arguments, and answered with the usage text. Other failures are plain
// runtime errors and get only their message.
struct BadUsage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int number(const std::string& text, int least, int most) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports an empty text or a number too big for an int as an error, and stops early
    // at a stray character, so "12x" fails on the second test. It skips no blanks and takes no
    // plus sign.
    if (error != std::errc{} || stop != end || value < least || value > most) {
        throw BadUsage('"' + text + "\" is not a number from " + std::to_string(least) + " to " +
                       std::to_string(most));
    }
    return value;
}

levels::Level sketch_of_size(const std::string& size) {
    // Splits at the first x. In "10x8x2" the second part is then "8x2", which number() refuses, as
    // it does an empty part.
    const std::size_t x = size.find('x');
    if (x == std::string::npos) throw BadUsage("a size looks like 10x8");
    const int width = number(size.substr(0, x), 1, levels::most_columns);
    const int rows = number(size.substr(x + 1), 1, static_cast<int>(levels::most_rows));
    return levels::blank_sketch(width, static_cast<std::size_t>(rows));
}

levels::Level sketch_in_file(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    const std::vector<levels::Level> found = levels::read_levels(file);
    // Not a BadUsage, since the command line itself was well formed. If the file holds several
    // levels, those after the first are ignored.
    if (found.empty()) throw std::runtime_error("cannot read a level from " + name);
    return found.front();
}

Symmetry symmetry_named(const std::string& name) {
    const std::map<std::string, Symmetry> symmetries{{"none", Symmetry::none},
                                                     {"mirror", Symmetry::mirror},
                                                     {"flip", Symmetry::flip},
                                                     {"turn", Symmetry::turn}};
    // Looked up before at(), whose own exception would not be a BadUsage and so would come without
    // the usage text.
    if (!symmetries.contains(name)) throw BadUsage("no symmetry is called " + name);
    return symmetries.at(name);
}

levels::Wish wish_of(std::span<char*> arguments) {
    levels::Wish wish;
    // Options are taken in pairs, and subspan(2) needs both halves to be there, which the length
    // check in the loop makes sure of. An option given twice keeps its last value, and as --size
    // and --sketch fill the same field, the later of those two wins.
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string option = arguments[0];
        if (arguments.size() == 1) throw BadUsage("expected an option and its value at " + option);
        const std::string value = arguments[1];
        if (option == "--size") {
            wish.sketch = sketch_of_size(value);
        } else if (option == "--sketch") {
            wish.sketch = sketch_in_file(value);
        } else if (option == "--pushes") {
            wish.pushes = number(value, 1, most_pushes);
        } else if (option == "--traps") {
            wish.traps = number(value, 0, unlimited);
        } else if (option == "--symmetry") {
            wish.symmetry = symmetry_named(value);
        } else if (option == "--looseness") {
            wish.looseness = number(value, 1, most_looseness);
        } else if (option == "--steps") {
            wish.steps = number(value, 1, unlimited);
        } else if (option == "--seed") {
            // The range starts at 0, so the cast to an unsigned number keeps the value as it is.
            wish.seed = static_cast<std::uint32_t>(number(value, 0, unlimited));
        } else {
            throw BadUsage("no option is called " + option);
        }
    }
    // Either of the two options may stand anywhere among the others, so their absence can only be
    // told once all the arguments are read.
    if (wish.sketch.rows.empty()) throw BadUsage("give a size or a sketch");
    return wish;
}

/// The figures go before the title line, where the game ignores them.
void propose(const levels::Wish& wish) {
    const auto level = levels::search(wish);
    // Thrown before anything is printed, so standard output stays empty when there is no level to
    // give.
    if (!level) throw std::runtime_error("found no solvable level; try more steps or another seed");
    const levels::Survey found = levels::survey(*level);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the search gives only solvable levels
    std::cout << "; pushes " << found.pushes << ", moves " << levels::solve(*level).value().moves.size()
              << ", strokes " << found.strokes << ", reversals " << found.reversals << ", lures "
              << found.lures << ", traps " << found.traps << ", rows pushed " << found.rows_pushed
              << ", positions " << found.positions << '\n';
    // The figures and the level go to the same stream, so redirecting the output gives a file with
    // both, while errors go elsewhere.
    levels::write_level(std::cout, *level);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The span leaves out the program's name. Called with no arguments it is empty, and
        // wish_of then asks for a size or a sketch.
        propose(wish_of(std::span(argv + 1, argv + argc)));
        return EXIT_SUCCESS;
    } catch (const BadUsage& error) {
        std::cerr << "klbsearch: " << error.what() << '\n' << usage;
        return bad_usage;
    } catch (const std::exception& error) {
        std::cerr << "klbsearch: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
