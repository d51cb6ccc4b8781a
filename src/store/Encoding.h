// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the platform's 8-bit texts are UTF-8: on Windows they are in the ANSI code page, one byte a
// character; elsewhere they are UTF-8, where a character may take several bytes.
#ifdef _WIN32
inline constexpr bool kLocalEncodingIsUtf8 = false;
#else
inline constexpr bool kLocalEncodingIsUtf8 = true;
#endif
