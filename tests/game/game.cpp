/*
 * A scripted run of the whole program is sorted into one response for each press, with the
 * start-up first. The observer's callbacks feed the recorder: a flip takes the frame, a press
 * opens a new response, and other doings become text. The functions at the end build level files
 * and expected frames.
 */
#include "tests/game/game.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/support/scratch.h"

namespace {

/// Writes the game's doings down, with a run of flips as one entry.
class Recorder {
public:
    void flipped() {
        responses_.back().frames.push_back(take_frame());
        ++flips_;
    }

    void did(const std::string& what) {
        end_flips();
        append(what);
    }

    void pressed() {
        // The run of flips must be written before the new response opens, or it would count for
        // the wrong press.
        end_flips();
        responses_.emplace_back();
    }

    std::vector<Response> finish() {
        end_flips();
        // What was drawn after the last flip is dropped, or it would turn up in the next run's
        // first frame.
        take_frame();
        return std::move(responses_);
    }

private:
    void end_flips() {
        if (flips_ > 0) append(flips_ == 1 ? "flip" : std::to_string(flips_) + " flips");
        flips_ = 0;
    }

    void append(const std::string& what) {
        std::string& timeline = responses_.back().timeline;
        timeline += (timeline.empty() ? "" : ", ") + what;
    }

    std::vector<Response> responses_{1};
    int flips_ = 0;
};

}  // namespace

Lines Response::tops(std::size_t first, std::size_t count) const {
    Lines found;
    // Each frame needs at least one drawing, and too few frames make `at` throw.
    for (std::size_t i = first; i < first + count; ++i) found.push_back(frames.at(i).top(1).front());
    return found;
}

const Frame& Game::screen() const {
    // A press may cause no flip, so the search goes back to the last response with a frame. There
    // must be one.
    const auto shown = std::find_if(responses.rbegin(), responses.rend(),
                                    [](const Response& response) { return !response.frames.empty(); });
    return shown->frames.back();
}

Game run_game(const std::optional<std::string>& levels, const Script& script) {
    const ScratchFolder scratch;
    std::filesystem::create_directory("Media");
    if (levels) write_file("Media/" + level_file, *levels);

    Recorder recorder;
    const Observer observer{.flipped = [&] { recorder.flipped(); },
                            .pressed = [&] { recorder.pressed(); },
                            .did = [&](const std::string& what) { recorder.did(what); }};
    // This stays a separate statement because the braces below evaluate from left to right, and
    // `finish` must come after the run.
    const Outcome outcome = outcome_of([&] { return run_mainprogram(script, observer); });
    return {recorder.finish(), outcome};
}

std::string level_of(const Lines& rows, const std::string& name) {
    const std::string wall = std::string(rows.front().size(), '#') + '\n';
    std::string text = ";;Title: " + name + '\n' + wall;
    for (const std::string& row : rows) text += row + '\n';
    return text + wall;
}

std::string hall(int width, int rows, const std::string& name) {
    // `hall(2, 2)` has the rows "+  *" and "#  #". `rows` must be at least 1.
    Lines lines(static_cast<std::size_t>(rows), "#" + times(width, " ") + "#");
    lines.front() = "+" + times(width, " ") + "*";
    return level_of(lines, name);
}

Lines animation(const std::string& strip, const std::string& frames, int x, int y, double dx, int dy) {
    Lines lines;
    for (int k = 0; const char digit : frames) {
        std::ostringstream line;
        line << strip << ' ' << std::stoi(std::string{digit}, nullptr, 16) << " at "
             << static_cast<int>(x + k * dx) << ',' << y + k * dy;
        lines.push_back(line.str());
        ++k;
    }
    return lines;
}
