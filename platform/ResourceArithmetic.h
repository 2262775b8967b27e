#pragma once
// Arithmetic of resource-script numbers: 64-bit two's complement that wraps on overflow, as the
// values are bit patterns (styles, ids) more often than quantities. Internal to the parser.

namespace platform::rc {

inline long WrappingAdd(long a, long b) {
  return static_cast<long>(static_cast<unsigned long>(a) + static_cast<unsigned long>(b));
}

inline long WrappingSubtract(long a, long b) {
  return static_cast<long>(static_cast<unsigned long>(a) - static_cast<unsigned long>(b));
}

inline long WrappingNegate(long a) { return WrappingSubtract(0, a); }

}  // namespace platform::rc
