#pragma once

#include <QtGlobal>

namespace platform::fieldtext {

// Decodes `n` bytes through `table` (the character of each byte value) into `out`, which has room
// for `n` characters. Every byte below 128 must stand for itself in the table.
void decodeBytes(const char* in, qsizetype n, const char16_t* table, char16_t* out);

// The same one byte at a time: what decodeBytes is held against.
void decodeBytesPlain(const char* in, qsizetype n, const char16_t* table, char16_t* out);

}  // namespace platform::fieldtext
