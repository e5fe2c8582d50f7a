#pragma once

/// Waits without drawing or reading the buttons.
void sleep_ms(int ms);
