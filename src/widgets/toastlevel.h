// The level of a toast: 0 info, 1 success, 2 warning, 3 (or any other value) error.
#pragma once

using ToastLevel = int;

namespace ToastLevels {
constexpr ToastLevel Info = 0;
constexpr ToastLevel Success = 1;
constexpr ToastLevel Warning = 2;
constexpr ToastLevel Error = 3;
} // namespace ToastLevels
