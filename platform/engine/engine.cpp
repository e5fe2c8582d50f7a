/*
 * Runs the program from settings to shutdown. `run` prepares the log, `play` starts the services
 * and the game, and `shut_down` releases everything again. Exceptions are the way out from deep
 * inside the game: `play` turns those it knows into an exit code, so that control comes back to
 * `run` and the shutdown still happens.
 */
#include "platform/engine/engine.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/engine/log.h"
#include "platform/engine/services.h"
#include "platform/engine/status.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/program.h"

namespace engine {
namespace {

/// Where the executable really lies, whatever the working directory and whatever link it was started by.
std::filesystem::path own_folder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link, the working directory has to do.
    return error ? "." : executable.parent_path();
}

void start_up() {
    log("Opening the screen");
    open_screen();
    log("Opening the buttons");
    open_buttons();
    set_current_dir(own_folder());
    log("Choosing font 0");
    set_font(0);
    log("Opening the sound");
    open_sound();
    log("Starting " + project.application_name);
}

// Also runs after a start-up that stopped halfway, so each step here must cope with a service that
// was never opened.
void shut_down() {
    log("Shutting down");
    close_files();
    close_sound();
    release_fonts();
    release_sprites();
    close_screen();
    // SDL itself goes last, after the services that may still need it.
    SDL_Quit();
    log("Shut down");
}

/// Runs the game to its end, however that comes, and gives the exit code.
int play() {
    try {
        start_up();
        mainprogram();
        return EXIT_SUCCESS;
    } catch (const ProgramEnd& end) {
        return end.exit_code;
    } catch (const std::bad_alloc&) {
        // The status is set here because `run` prints it. The same number becomes the exit code.
        status = Status::out_of_memory;
        return static_cast<int>(status);
    } catch (const NoScreen& reason) {
        complain("no screen", reason.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int run(const std::filesystem::path& log_file) {
    catch_quit_signals();
    clear_status();
    projectsettings();
    start_log(log_file);
    log("Started the log");
    const int exit_code = play();
    // Printed before the shutdown, so it shows the status that the game ended with.
    if (status != Status::success) std::printf("GLB Error: %x\n", static_cast<unsigned>(status));
    shut_down();
    std::puts("exit");
    return exit_code;
}

}  // namespace engine
