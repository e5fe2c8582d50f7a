#pragma once

/// What follows a level: the one that `level` now names, which may be the same again, or the title.
enum class Next { level, title };

/// The play loop: does what the buttons ask until the level is escaped, skipped, given up or left.
Next playlevel();
