#pragma once

#include "platform/text.h"

/// The one mode of `open_file`.
inline constexpr int for_reading = 1;

/// Makes a folder current for every later file name. If it cannot, it complains and nothing changes.
void set_current_dir(const String& path);

/// Opens a file on channel 0 to 7, in any letter case if none matches exactly. If it cannot, it complains.
void open_file(int channel, const String& file, int mode);

/// True once every line has been read, and for a channel without a file.
bool end_of_file(int channel);

/// The next line without its LF or CRLF, cut to 1023 bytes. With none left, the program ends with status 3.
void read_line(int channel, String& target);

/// Leaves the channel without a file.
void close_file(int channel);
