#pragma once

/// Reads the level file into the level store and sets `numlevels`, to 0 if the file is missing.
/// A file that ends inside a level, or holds more than the store does, ends the program.
void loadKolbrats();
