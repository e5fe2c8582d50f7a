/*
 * Hands the whole run to the engine and returns its exit code.
 */
#include "platform/engine/engine.h"

int main() { return engine::run("/mnt/sd/ErrorLog.txt"); }
