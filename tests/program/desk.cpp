/*
 * Runs a private Xvfb server, sends it fake key events through XTest, and reads its screen back as
 * engine pixels. The constructor must first learn the display number from the server's output, and
 * then connects to it; the other calls use that connection. A look copies the root window row by
 * row, and the comparison with an image maps each game pixel to a square of display pixels.
 */
#include "tests/program/desk.h"

#include <stdexcept>

// Last, since their macros have everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int game_width = 320;
constexpr int game_height = 240;
// 720 / 240 = 3 display pixels for a game pixel, in both directions.
constexpr int scale = Screenshot::height / game_height;
// The game is 960 pixels wide, which leaves 160 on either side.
constexpr int margin = (Screenshot::width - scale * game_width) / 2;

std::size_t offset(int x, int y, int width) {
    const int index = y * width + x;
    return static_cast<std::size_t>(index);
}

}  // namespace

// See-through pixels of the image match whatever the screen shows there. The part must lie within
// the image, as it is not clipped.
bool Screenshot::shows(const engine::Image& image, engine::Rect part, int x, int y) const {
    for (int row = 0; row < part.height; ++row) {
        for (int column = 0; column < part.width; ++column) {
            const std::size_t at = offset(part.x + column, part.y + row, image.width);
            if (image.see_through[at] == 0 && !shows_pixel(x + column, y + row, image.pixels[at]))
                return false;
        }
    }
    return true;
}

// Steps through the 3 x 3 square with one counter: i % 3 is the column and i / 3 the row. Game
// pixel (10, 20) starts at display pixel (190, 60). One differing pixel is enough to fail, so a
// blurred edge is noticed.
bool Screenshot::shows_pixel(int x, int y, engine::Pixel pixel) const {
    for (int i = 0; i < scale * scale; ++i) {
        if (pixels_.at(offset(margin + scale * x + i % scale, scale * y + i / scale, width)) != pixel)
            return false;
    }
    return true;
}

struct Desk::Connection {
    // Closes the display at the end. A null pointer from a failed open is not passed to
    // XCloseDisplay.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> owner;
    // Must stay below `owner`, since members are initialised in the order of their declaration.
    Display* display = owner.get();

    // Only queues the event in Xlib's buffer; sync() makes sure that it gets to the server.
    void send(const char* key, bool down) const {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(key)), down ? True : False,
                          CurrentTime);
    }

    // Waits until the server has handled everything sent so far.
    void sync() const { XSync(display, /*discard=*/False); }
};

// The server picks a free display, and prints its number once it is ready.
Desk::Desk() : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}) {
    // The newline shows that the number is complete. Looking for the server's end as well avoids a
    // long wait when it cannot start.
    eventually([this] { return server_.out().ends_with('\n') || server_.has_ended(); });
    if (server_.has_ended()) throw std::runtime_error("no X server: " + server_.finish().err);
    name_ = ":" + std::to_string(std::stoi(server_.out()));
    connection_ = std::make_unique<Connection>(Connection{{XOpenDisplay(name_.c_str()), XCloseDisplay}});
    if (connection_->display == nullptr) throw std::runtime_error("cannot open the display " + name_);
}

// Stands here because the unique_ptr needs the complete Connection. Members go in reverse order,
// so the connection closes before the server is stopped.
Desk::~Desk() = default;

Screenshot Desk::look() const {
    Display* display = connection_->display;
    XImage* image = XGetImage(display, XDefaultRootWindow(display), 0, 0, Screenshot::width,
                              Screenshot::height, AllPlanes, ZPixmap);
    std::vector<engine::Pixel> pixels;
    for (int y = 0; y < Screenshot::height; ++y) {
        for (int x = 0; x < Screenshot::width; ++x) {
            const unsigned long colour = XGetPixel(image, x, y);
            // The 24-bit colour has red in its third byte, green in the second and blue in the
            // lowest: 0xFF0080 gives 255, 0, 128.
            const auto byte = [colour](int index) {
                return static_cast<std::uint8_t>(colour >> (8 * index));
            };
            pixels.push_back(engine::to_pixel({byte(2), byte(1), byte(0)}));
        }
    }
    XDestroyImage(image);
    return Screenshot(std::move(pixels));
}

void Desk::hold(const char* key) {
    connection_->send(key, true);
    connection_->sync();
}

void Desk::release(const char* key) {
    connection_->send(key, false);
    connection_->sync();
}

void Desk::tap(const char* key) {
    connection_->send(key, true);  // travels together with the release, so no delay can come between them
    release(key);
}

void Desk::cover_and_uncover() {
    Display* display = connection_->display;
    const Window cover = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, Screenshot::width,
                                             Screenshot::height, 0, 0, XWhitePixel(display, 0));
    XMapRaised(display, cover);
    connection_->sync();
    // Taking the window away exposes what lies below, and the program there has to paint it again.
    XDestroyWindow(display, cover);
    connection_->sync();
}
