// A fast first look at JSON text from outside: whether it is plainly standard JSON that the full check would pass.
#pragma once

#include <cstddef>

namespace core {

// True only for standard JSON (RFC 8259) of a common shape: an object or an array at the top, strict UTF-8, numbers
// without an exponent and of at most a few hundred characters, keys without escapes, no key twice in one object and
// nesting no deeper than MaxJsonDepth. Every such text passes the full streaming check of parseJson. False means
// nothing but "look closer": the text may still be good. Keeps nothing, allocates only for objects of many keys.
// Any thread.
bool isPlainJson(const char *text, std::size_t size);

} // namespace core
