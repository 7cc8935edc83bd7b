#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Splits a PC/SC reader list (names each ending in a zero byte, the list ending in an
// empty name) of `length` bytes. Never reads past `length`; a last name without its
// terminator is still taken.
std::vector<std::string> splitReaderList(const char* list, std::size_t length);
