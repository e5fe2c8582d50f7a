#pragma once

#include <memory>
#include <string>

#include "platform/engine/canvas.h"
#include "tests/support/process.h"

/// What a display shows of the game.
class Screenshot {
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;

    explicit Screenshot(std::vector<engine::Pixel> pixels) : pixels_(std::move(pixels)) {}

    /// Whether `part` of an image stands at the game's (x, y), with the game in the middle of the display,
    /// filling its height, and each of its pixels a sharp square.
    bool shows(const engine::Image& image, engine::Rect part, int x, int y) const;

private:
    bool shows_pixel(int x, int y, engine::Pixel pixel) const;

    std::vector<engine::Pixel> pixels_;
};

/// A display and a keyboard of the test's own, on an X server that nobody else uses.
class Desk {
public:
    Desk();
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    /// For a program's DISPLAY.
    const std::string& name() const { return name_; }

    Screenshot look() const;

    // Keys go by their X names: "Return", "Right", "Next".
    void hold(const char* key);
    void release(const char* key);
    void tap(const char* key);

    /// Lays a white window over the whole display, and takes it away again.
    void cover_and_uncover();

private:
    struct Connection;  // keeps Xlib's macros out of the tests

    Process server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};
