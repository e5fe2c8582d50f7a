#pragma once

/// Shows the player's end in his cell. Taking the life is the caller's job.
void crunchydeath();

/// Shows `message` over what `crunchydeath` left of him, for `messagewait` milliseconds.
void messageandwait();
