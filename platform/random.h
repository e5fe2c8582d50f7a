#pragma once

/// A random integer from 0 to `n`, both included.
int random_below(int n);
